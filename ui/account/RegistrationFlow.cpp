/*
 * Takes a new user from the details page to the type page, sends the sign-up and turns to the
 * teacher's or the student's last page. RegNext lets complete details through, onRegBtnClick
 * checks the choice and sends it, and showOutcome acts on the answer. What was typed stays in the
 * card's clips, while the choice of type and the teacher ID are also copied to members on the way
 * back to the details. m_page numbers the page on show, so that an answer meant for an earlier
 * page can be told apart.
 */
#include "ui/account/RegistrationFlow.h"

#include "core/data/Config.h"
#include "ui/account/BookScene.h"

namespace {

constexpr auto closingText = "An email has been sent to your email, please validate your account.";

const QList<AccountCard::Entry> details{{"username", "RegEmail"},
                                        {"password", "RegPassword"},
                                        {"firstname", "RegFirstName"},
                                        {"lastname", "RegLastName"}};

// A field listed here is mandatory: RegNext asks for it and names this clip for the message if it
// is missing.
constexpr std::pair<const char*, const char*> messageOfField[] = {{"username", "EmailError"},
                                                                  {"password", "PasswordError"},
                                                                  {"firstname", "FirstNameError"},
                                                                  {"lastname", "LastNameError"}};

} // namespace

AccountCard& RegistrationFlow::card() const
{
    return m_scene.registrationCard();
}

void RegistrationFlow::wire()
{
    card().wirePlaceholders(details);
    card().onPress("butnext", "RegNext", [this] { RegNext(); });
    card().onPress("btnCancel", "onRegCancelBtnClick", [this] { onRegCancelBtnClick(); });
    card().onEntering({"teacherid", "TeacherID"}, [this] { card().setText("teacherid", {}); });
    card().onPress("softwareupgrade", "onSoftUpBtnClick", [this] { onSoftUpBtnClick(); });
    card().onPress("btnReg", "onRegBtnClick", [this] { onRegBtnClick(); });
}

void RegistrationFlow::wireQuestionMark()
{
    card().onPress("QuestionMark", "QuestionMark",
                   [this] { card().turn("TeacherIDError", TeacherIdMessage::Help); });
}

void RegistrationFlow::OnsignupClick()
{
    turnPage();
    m_scene.introduceUser();
    m_scene.playHitSound();
    card().gotoAndStop(RegistrationFace::Details);
    m_scene.open(card());
    for (const auto& [field, message] : messageOfField)
        card().turn(message, FieldMessage::None);
    card().showPlaceholders(details);
}

void RegistrationFlow::RegNext()
{
    // The &= does not short-circuit, so one press checks all the fields and does not stop at the
    // first missing one.
    bool complete = true;
    for (const auto& [field, message] : messageOfField)
        complete &= card().require(field, message);
    if (!complete)
        return;

    card().gotoAndStop(RegistrationFace::Type);
    card().onPress("btnCancel2", "onRegCancelBtnClick2", [this] { onRegCancelBtnClick2(); });
    wireQuestionMark();
    // Before the first return to the details nothing is stored and the clip keeps its text; after
    // it, the stored ID is put back.
    if (m_teacherIdTxt)
        card().setText("teacherid", *m_teacherIdTxt);
    card().turn("typechoose", m_chooseType);
}

void RegistrationFlow::onSoftUpBtnClick()
{
    const bool wanted = card().child("softwareupgrade")->shows(OptInFace::Off);
    card().turn("softwareupgrade", wanted ? OptInFace::On : OptInFace::Off);
    // A first press on the Off face turns it On and stores ",cemail"; the next one turns it Off
    // and stores an empty string, not an unset value.
    m_statusok = wanted ? ",cemail" : "";
}

void RegistrationFlow::onRegCancelBtnClick()
{
    card().empty(details);
    card().setText("teacherid", {});
    card().turn("typechoose", TypeFace::None);
    card().turn("message", FieldMessage::None);
    m_scene.playHitSound();
    m_scene.leave(card());
}

void RegistrationFlow::onRegCancelBtnClick2()
{
    // Both are read before the jump to the details page, since RegNext restores the type page from
    // them. The cast holds as long as the TypeFace values are the clip's frame numbers.
    m_teacherIdTxt = card().text("teacherid");
    m_chooseType = TypeFace(card().child("typechoose")->currentFrame());
    card().gotoAndStop(RegistrationFace::Details);
}

void RegistrationFlow::onRegBtnClick()
{
    const Clip& type = *card().child("typechoose");
    if (type.shows(TypeFace::None))
        return card().turn("ChooseError", FieldMessage::Required);
    card().turn("ChooseError", FieldMessage::None);
    m_scene.playHitSound();
    Config::menuButtonClick = "regBtn_but";

    // Unset means a student, who is sent as "student" with an empty ID. A teacher's ID is set even
    // when empty, and the next check turns that down before anything is sent.
    const auto teacherId =
        type.shows(TypeFace::Teacher) ? std::optional(card().text("teacherid")) : std::nullopt;
    if (teacherId && teacherId->isEmpty())
        return card().turn("TeacherIDError", TeacherIdMessage::Required);

    card().turn("TeacherIDError", TeacherIdMessage::None);
    card().turn("RegisterError", RegisterMessage::Busy);
    // showOutcome gets this copy, so the last page works with the address that was sent, whatever
    // the field holds by then.
    const QString email = card().text("username");
    UserServer().signup(
        card().text("password"), email, card().text("firstname"), card().text("lastname"), m_statusok,
        teacherId ? "teacher" : "student", teacherId.value_or(""),
        whileLive(&m_scene, [this, email, teacherId](int state) { showOutcome(state, email, teacherId); }));
}

void RegistrationFlow::showOutcome(int state, const QString& email, const std::optional<QString>& teacherId)
{
    // After a double tap the second answer finds the e-mail taken by the first; it must not end the last
    // page.
    if (card().shows(RegistrationFace::Classes) || card().shows(RegistrationFace::Link))
        return;
    if (state == ServiceState::EmailTaken || state == ServiceState::EmailRefused) {
        onRegCancelBtnClick2();
        return card().turn("EmailError", EmailMessage::Taken);
    }
    if (state != ServiceState::Success && state != ServiceState::Registered)
        return card().turn("RegisterError", RegisterMessage::NoConnection);

    card().turn("message", FieldMessage::None);
    // The first face can come up again, and the next person must not find these there.
    card().showPlaceholders(details);
    AccountCard& userCard = m_scene.userCard();
    userCard.turn("loginjack", BadgeFace::Registered);
    userCard.setText("card/txtname", {});
    userCard.setText("afterregistertxt", closingText);
    turnPage();
    if (teacherId)
        m_scene.classes.initBtn_addclass(email, *teacherId);
    else
        m_scene.link.initBtn_linkteacher(email);
}

void RegistrationFlow::finish()
{
    turnPage();
    m_scene.leave(card());
    m_scene.userCard().setText("afterregistertxt", closingText);
}

UserServer::Callback RegistrationFlow::finishOnSuccess()
{
    // The page number is captured when the callback is made. Made on page 4, the first success
    // ends the page and counts to 5, so a second answer still carrying 4 is dropped.
    return whileLive(&m_scene, [this, page = m_page](int state) {
        if (state != ServiceState::Success || page != m_page)
            return;
        finish();
        card().gotoAndStop(RegistrationFace::Details);
    });
}
