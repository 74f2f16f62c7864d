#pragma once

#include "platform/media/Sound.h"
#include "ui/account/AccountCard.h"
#include "ui/account/AssistanceFlow.h"
#include "ui/account/ClassesFlow.h"
#include "ui/account/Faces.h"
#include "ui/account/LinkFlow.h"
#include "ui/account/RegistrationFlow.h"
#include "ui/account/SignInFlow.h"
#include "ui/account/SignOutFlow.h"

/// The account controller of the main screen. It shows the user on the user card and the name button, moves
/// the cards in and out of view, and holds one flow for each thing that can be done on them.
class BookScene : public Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    AccountCard& userCard() const { return *m_cardUser; }
    AccountCard& signInCard() const { return *m_cardLogin; }
    AccountCard& registrationCard() const { return *m_cardReg; }

    /// Shows the sign-in or the registration card, and no other.
    void open(AccountCard& card);
    /// Hides it and shows the user card.
    void leave(AccountCard& card);
    void playHitSound() { m_hitsound.play(); }

    /// Puts the current user on the user card and the name button, where `greeting` precedes the name.
    void introduceUser(const QString& greeting = {});
    /// What is common to entering the screen signed in and to signing in on it.
    void showSignedIn();
    void showPoints();
    void wireNameButton();

    void initBtn();
    void enterframe_func();
    void initData();

    SignInFlow signIn{*this};
    AssistanceFlow assistance{*this};
    RegistrationFlow registration{*this};
    ClassesFlow classes{*this};
    LinkFlow link{*this};
    SignOutFlow signOut{*this};

protected:
    void init() override;

private:
    void switchAnim(AccountCard& hidden, AccountCard& shown);
    void show(AccountCard& card);
    void showGuest();
    void openUserCard();
    void closeUserCard();

    AccountCard* m_cardUser = nullptr;
    AccountCard* m_cardLogin = nullptr;
    AccountCard* m_cardReg = nullptr;
    Sound m_hitsound{"zoom3"};
};
