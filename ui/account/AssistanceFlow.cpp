/*
 * Turns the sign-in card into a help desk: messages with buttons in them, two mails to ask for,
 * and a contact form on the card's other face. A face is turned before its buttons are wired,
 * because onPress() silently passes over a child that is not there. Requests go out with a
 * callback wrapped in whileLive() for the scene, and the answer comes back as a ServiceState that
 * picks the next message.
 */
#include "ui/account/AssistanceFlow.h"

#include "core/data/UserServer.h"
#include "ui/account/BookScene.h"

namespace {

// Used both for wiring the form and for refilling it after sending, so the two cannot disagree.
// Submit() names the fields itself and needs its own change when one is added.
const QList<AccountCard::Entry> contactFields{{"email", "Email"},
                                              {"phone", "Phone"},
                                              {"whatsapp", "Whatsapp"},
                                              {"wechat", "Wechat"},
                                              {"Comment", "Comment"}};

// Whatever is neither a success nor a missing answer is put down to the address.
SignInMessage resetMessage(int state)
{
    switch (state) {
    case ServiceState::Success:
        return SignInMessage::ResetSent;
    case ServiceState::NoAnswer:
        return SignInMessage::NoConnection;
    default:
        return SignInMessage::UnknownEmail;
    }
}

} // namespace

AccountCard& AssistanceFlow::card() const
{
    return m_scene.signInCard();
}

void AssistanceFlow::offerContact()
{
    card().turn("SignInError", SignInMessage::WrongCredentials);
    card().onPress("SignInError/ContactUs", "onContactUs", [this] { onContactUs(); });
}

void AssistanceFlow::offerResend()
{
    card().turn("SignInError", SignInMessage::Unverified);
    card().onPress("SignInError/butverifyemail", "onVerifyEmailClick", [this] { onVerifyEmailClick(); });
    card().onPress("SignInError/butno1", "onBackClick",
                   [this] { card().turn("SignInError", SignInMessage::None); });
}

void AssistanceFlow::onForgotPasswordClick()
{
    const QString email = card().text("username");
    if (email.isEmpty())
        return card().turn("SignInError", SignInMessage::ResetNeedsEmail);
    const auto answered = [this](int state, const auto&) { card().turn("SignInError", resetMessage(state)); };
    UserServer().forgetpassword(email, whileLive(&m_scene, answered));
}

void AssistanceFlow::onVerifyEmailClick()
{
    const QString email = card().text("username");
    if (email.isEmpty())
        return card().turn("EmailError", FieldMessage::Required);
    // Failures of every kind show the same message here, unlike in resetMessage(), and leave the
    // card open for another try.
    const auto answered = [this](int state, const auto&) {
        if (state == ServiceState::Success)
            m_scene.leave(card());
        else
            card().turn("SignInError", SignInMessage::NoConnection);
        // openUserCard() takes the name button's handler off when it runs, so it is put back
        // whatever the answer was.
        m_scene.wireNameButton();
    };
    UserServer().resend_verify(email, whileLive(&m_scene, answered));
}

void AssistanceFlow::onContactUs()
{
    card().gotoAndStop(SignInFace::Contact);
    card().wirePlaceholders(contactFields);
    card().onPress("btnCancel99", "BackFromContactUs", [this] { m_scene.signIn.resetForm(); });
    card().onPress("btnSubmit", "Submit", [this] { Submit(); });
}

void AssistanceFlow::Submit()
{
    // Only the e-mail is compulsory; a placeholder in it counts as missing.
    if (card().isBlank("email"))
        return card().turn("SubmitError", ContactMessage::NeedsEmail);
    const auto answered = [this](int state) {
        // After a failure the fields keep what was typed, so the same message can be sent again.
        const bool arrived = state == ServiceState::Success;
        // The emptied form still tells what goes where, for a second message.
        if (arrived)
            card().showPlaceholders(contactFields);
        card().turn("SubmitError", arrived ? ContactMessage::Sent : ContactMessage::NoConnection);
    };
    // Here "wechat" goes before "whatsapp", the reverse of their order in contactFields.
    UserServer().contactus(card().text("email"), card().text("phone"), card().text("wechat"),
                           card().text("whatsapp"), "", card().text("Comment"),
                           whileLive(&m_scene, answered));
}
