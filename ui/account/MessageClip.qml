import QtQuick
import Phonics.Platform
import Phonics.Theme

// A message beside a field or a button: one fixed text per state, by `kind`.
Clip {
    id: message

    required property string kind
    // The field that is marked while the message finds fault.
    property Field field
    // The states that inform rather than find fault.
    property var notes: []
    property alias horizontalAlignment: caption.horizontalAlignment
    readonly property string text: texts[currentFrame - 1] ?? ""
    readonly property bool findsFault: text !== "" && !notes.includes(currentFrame)

    readonly property string offline: "Check your connection and try again."
    readonly property var classTexts: ["", "Required",
        "Class ID' helps you to seperate your classrooms into different groups of students/parents by the subjects.",
        "Please enter at least one class."]
    readonly property var texts: ({
        EmailError2_82: ["", "Required", "Please enter your email correctly."],
        PasswordError2_83: ["", "Required.", "Please enter your password correctly."],
        SignInError_84: ["", "Please enter your email and/or password correctly.",
            "Your account is not verified yet. Shall we send the verification email again?", offline,
            "An email has been sent to your email. Please check your email to reset it.",
            "Please enter your email in order to reset your password.",
            "Email address does not exist in the system."],
        SignInErrorcopy_91: ["* Your email entry is compulsory.", "Please enter your email address.",
            "We will contact you shortly.", offline],
        EmailError_12: ["", "Required", "Email not available, try another."],
        FirstNameError_10: ["", "Required"],
        ChooseError_77: ["", "Required"],
        TeacherIDError_73: ["", "Required", ""],
        RegisterError_75: ["", "", offline],
        TeacherIDError4_24: classTexts,
        TeacherIDError3_29: [...classTexts, "Please enter the teacher ID correctly.",
            "This teacher has no classes yet."],
        message: ["", "", "Please sign in on the main screen, which opens in a moment.",
            "Please register on the main screen, which opens in a moment."]
    })[kind]

    width: 262
    height: 24
    solid: false
    totalFrames: texts.length
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Caption {
        id: caption

        anchors { fill: parent; margins: -2; leftMargin: 6; rightMargin: 6 }
        text: message.text
        color: message.findsFault ? Theme.errorInk : Theme.ink
        size: 15
        font.bold: message.findsFault
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
    }
    Binding { target: message.field; property: "flagged"; value: message.findsFault; restoreMode: Binding.RestoreNone }
}
