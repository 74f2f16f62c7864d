/*
 * Decides which account card is in view and keeps the name button in step with it. init() finds
 * the cards under the root, not under this clip, and keeps plain pointers to them, so the
 * accessors and the flows need it to have run. It then shows the signed-in state or the guest's
 * card and wires the buttons. From there the name button and the user card alternate: opening the
 * card disarms the button, closing it arms the button again. A form's change of visibility also
 * hides or restores the exits of the lesson panels.
 */
#include "ui/account/BookScene.h"

#include "core/data/Config.h"
#include "core/data/Modules.h"
#include "core/data/UserServer.h"
#include "platform/stage/Library.h"

namespace {

constexpr QPointF userCardPlace{810, 68};
constexpr QPointF signInCardPlace{312, 64};
constexpr QPointF registrationCardPlace{204, 64};
constexpr QPointF bottomBarPlace{109, 508};

// The button must already stand under the root, as the result is dereferenced unchecked. write()
// below tolerates a missing field.
Clip& nameButton()
{
    return *Clip::root().child("loginsignup");
}

void write(const QString& path, const QString& text)
{
    if (auto* field = Clip::root().child<TextField>(path))
        field->setText(text);
}

/// Empty for the guest.
QString displayName()
{
    return Config::isSignedIn() ? Config::CurrentUser->fb_name.value_or("") : QString();
}

void writeNameButton(const QString& greeting = {})
{
    // A greeting brings its own trailing space: "Hello " and the name "Ann" give "+ Hello Ann". A
    // guest without a greeting leaves just "+ ".
    write("loginsignup/loginusername", "+ " + greeting + displayName());
}

/// A form stands over the lesson menu, whose open panel's close button would show beside the form's own.
void showPanelExits(bool shown)
{
    const Clip* menu = Clip::root().child("menuMC/scrollMenu");
    if (!menu)
        return;
    for (const Module& module : Modules::all()) {
        if (Clip* exit = menu->child(module.panel + "/Exit"))
            exit->setVisible(shown);
    }
}

} // namespace

void BookScene::init()
{
    on(Input::Added, "initData", [this] { initData(); });
    on(Input::EnterFrame, "enterframe_func", [this] { enterframe_func(); });
    m_cardReg = root().child<AccountCard>("cardReg2");
    m_cardLogin = root().child<AccountCard>("cardLogin2");
    m_cardUser = root().child<AccountCard>("cardUser2");
    // Both forms are asked whichever of them changed, since parking one while the other stands
    // must not bring the exits back.
    for (AccountCard* form : {m_cardLogin, m_cardReg}) {
        connect(form, &QQuickItem::visibleChanged, this,
                [this] { showPanelExits(!m_cardLogin->isVisible() && !m_cardReg->isVisible()); });
    }

    // Without a user neither state is shown, but the buttons are still wired below.
    const bool hasUser = UserServer::GetCurrentUserInfo();
    if (hasUser && Config::isSignedIn()) {
        writeNameButton();
        showSignedIn();
    } else if (hasUser) {
        showGuest();
    }
    initBtn();
}

void BookScene::initBtn()
{
    wireNameButton();
    m_cardUser->onPress("signin_text/but_signup", "OnsignupClick", [this] { registration.OnsignupClick(); });
    m_cardUser->onPress("signin_text/but_signin", "OnsigninClick", [this] { signIn.OnsigninClick(); });
    registration.wire();
    signIn.wire();
}

// Polls frame by frame until the points field turns up, writes it once and unsubscribes. The name
// given to off() has to match the one in init().
void BookScene::enterframe_func()
{
    if (!root().child("userpoint"))
        return;
    showPoints();
    off(Input::EnterFrame, "enterframe_func");
}

void BookScene::initData()
{
    // Unsubscribes first, so that being added again does not create a second bottom bar.
    off(Input::Added, "initData");
    root().addChild(
        Library::create("Account/BookBtnBottom", {{"x", bottomBarPlace.x()}, {"y", bottomBarPlace.y()}}));
}

void BookScene::showPoints()
{
    if (Config::CurrentUser)
        write("userpoint", QString::number(Config::CurrentUser->point));
}

void BookScene::showGuest()
{
    introduceUser();
    root().child("bottommessage")->gotoAndPlay(int(BottomMessageFace::Appearing));
    show(*m_cardUser);
}

// Needs a current user, which is dereferenced below without a check; init() calls this only after
// isSignedIn().
void BookScene::showSignedIn()
{
    m_cardUser->child("closebut")->setVisible(true);
    m_cardUser->onPress("closebut", "closeUserCard", [this] { closeUserCard(); });
    m_cardUser->turn("loginjack", BadgeFace::SignedIn);
    signOut.offer();
    root().child("bottommessage")->gotoAndStop(BottomMessageFace::None);

    // One value serves both roles: a teacher sees it as the ID, a student as the class name, with
    // "Student" standing where the ID would be.
    const QString teacherId = Config::teacherid.value_or("");
    if (Config::CurrentUser->isTeacher()) {
        write("teacherid", "Teacher ID: " + teacherId);
    } else {
        write("teacherid", "Student");
        write("classset/classname", teacherId);
    }
}

// Reads the user afresh from Config, so it has to be called again after the user changes. It also
// takes the name button out of its CardOpen face.
void BookScene::introduceUser(const QString& greeting)
{
    const bool signedIn = Config::isSignedIn();
    m_cardUser->turn("loginjack", signedIn ? BadgeFace::SignedIn : BadgeFace::Guest);
    m_cardUser->setText("card/txtname", displayName());
    nameButton().gotoAndStop(signedIn ? NameFace::SignedIn : NameFace::Guest);
    writeNameButton(greeting);
}

void BookScene::wireNameButton()
{
    nameButton().on(Input::Press, "openUserCard", [this] { openUserCard(); });
}

void BookScene::openUserCard()
{
    nameButton().gotoAndStop(NameFace::CardOpen);
    playHitSound();
    show(*m_cardUser);
    // The forms return to their first face even while hidden, so that the next one opened starts
    // from the beginning.
    m_cardLogin->gotoAndStop(SignInFace::Form);
    m_cardReg->gotoAndStop(RegistrationFace::Details);
    // LinkFlow compares registration.page() to tell whether a late answer still belongs to the
    // page that asked.
    registration.turnPage();
    m_cardUser->setText("card/txtname", displayName());
    // Until wireNameButton() runs again, further presses cannot reset a form that is being filled
    // in.
    nameButton().off(Input::Press, "openUserCard");
}

void BookScene::closeUserCard()
{
    introduceUser();
    playHitSound();
    m_cardUser->park();
    wireNameButton();
}

void BookScene::open(AccountCard& card)
{
    // The name button can bring the user card up beside the other form, which would then cover this one.
    (&card == m_cardLogin ? m_cardReg : m_cardLogin)->park();
    switchAnim(*m_cardUser, card);
}

void BookScene::leave(AccountCard& card)
{
    switchAnim(card, *m_cardUser);
}

void BookScene::switchAnim(AccountCard& hidden, AccountCard& shown)
{
    hidden.park();
    show(shown);
}

void BookScene::show(AccountCard& card)
{
    card.showAt(&card == m_cardUser    ? userCardPlace
                : &card == m_cardLogin ? signInCardPlace
                                       : registrationCardPlace);
}
