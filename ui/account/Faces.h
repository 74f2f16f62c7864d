#pragma once

// The faces of the account cards and their widgets.

enum class SignInFace { Form = 1, Contact };
enum class RegistrationFace { Details = 1, Classes, Link, Type };

/// `loginsignup`
enum class NameFace { SignedIn = 1, Guest, CardOpen };
/// `loginjack`
enum class BadgeFace { Guest = 1, SignedIn, Registered };
/// `signin_text`
enum class ButtonsFace { Guest = 1, SignedIn, Question };
/// `bottommessage`
enum class BottomMessageFace { None = 1, Appearing };

enum class TypeFace { None = 1, Teacher, Student };
enum class OptInFace { Off = 1, On };
enum class RowFace { Hidden = 1, Shown };

// The states of the message clips. Their texts are in MessageClip.qml.

enum class FieldMessage { None = 1, Required };
enum class SignInMessage {
    None = 1,
    WrongCredentials,
    Unverified,
    NoConnection,
    ResetSent,
    ResetNeedsEmail,
    UnknownEmail,
};
enum class ContactMessage { Note = 1, NeedsEmail, Sent, NoConnection };
enum class EmailMessage { None = 1, Required, Taken };
enum class TeacherIdMessage { None = 1, Required, Help, NeedsClass, Unknown, WithoutClasses };
enum class RegisterMessage { None = 1, Busy, NoConnection };
