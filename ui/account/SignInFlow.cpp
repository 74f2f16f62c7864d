#include "ui/account/SignInFlow.h"

#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "ui/account/BookScene.h"
#include "ui/records/LessonStatus.h"
#include "ui/records/Refresh.h"
#include "ui/records/chooseclass.h"
#include "ui/records/lightmv.h"
#include "ui/records/recordlogintime.h"

namespace {
const QList<AccountCard::Entry> fields{{"username", "SignInEmail"}, {"password", "SignInPassword"}};
}

AccountCard& SignInFlow::card() const
{
    return m_scene.signInCard();
}

void SignInFlow::wire()
{
    card().wirePlaceholders(fields);
    card().onPress("btnLogin", "onLoginClick", [this] { onLoginClick(); });
    card().onPress("btnCancel", "onLoginCancelClick", [this] { onLoginCancelClick(); });
    card().onPress("btnforgotpassword", "onForgotPasswordClick",
                   [this] { m_scene.assistance.onForgotPasswordClick(); });
}

void SignInFlow::resetForm()
{
    card().gotoAndStop(SignInFace::Form);
    card().showPlaceholders(fields);
    for (const char* message : {"SignInError", "PasswordError", "EmailError"})
        card().turn(message, FieldMessage::None);
}

void SignInFlow::OnsigninClick()
{
    resetForm();
    // A registration may have stored its user since the screen was entered.
    if (UserServer::GetCurrentUserInfo())
        m_scene.introduceUser("Welcome, \n");
    m_scene.playHitSound();
    m_scene.open(card());
}

void SignInFlow::onLoginClick()
{
    m_scene.playHitSound();
    Config::menuButtonClick = "loginBtn_but";
    card().turn("SignInError", SignInMessage::None);
    const bool hasEmail = card().require("username", "EmailError");
    const bool hasPassword = card().require("password", "PasswordError");
    if (hasEmail && hasPassword)
        UserServer().signin(card().text("username"), card().text("password"), "individual",
                            whileLive(&m_scene, [this](int state) { showOutcome(state); }));
}

void SignInFlow::onLoginCancelClick()
{
    m_scene.playHitSound();
    m_scene.leave(card());
    m_scene.userCard().setText("afterregistertxt", {});
}

void SignInFlow::showOutcome(int state)
{
    if (state == ServiceState::Success && UserServer::GetCurrentUserInfo())
        welcome();
    else if (state == ServiceState::WrongEmail || state == ServiceState::WrongPassword)
        m_scene.assistance.offerContact();
    else if (state == ServiceState::Unverified)
        m_scene.assistance.offerResend();
    else
        card().turn("SignInError", SignInMessage::NoConnection);
}

void SignInFlow::welcome()
{
    // Marks that this user made here before a sign-out and that never arrived; they go up with the download.
    LessonStatus::resume();
    // The lights are painted below before the statuses can have arrived; on a device that the teacher has not
    // used before they would show none of her marks until the next repaint.
    Refresh::getresults(&Refresh::ChangeColour);

    m_scene.leave(card());
    card().empty(fields);
    AccountCard& userCard = m_scene.userCard();
    // The badge may hold the photo of a user whom a registration stored; another face does away with it.
    userCard.turn("loginjack", BadgeFace::Guest);
    userCard.setText("card/txtname", Config::CurrentUser->fb_name.value_or(""));
    m_scene.showSignedIn();
    m_scene.showPoints();
    m_scene.wireNameButton();

    (new recordlogintime)->UpdateGeoLocation();
    recordlogintime::uploadrecordtoserver();

    if (Config::CurrentUser->isTeacher())
        Clip::root().child<chooseclass>("classset")->setdefaultclass();
    lightmv::getAllLights();
}
