#pragma once

#include "platform/stage/Clip.h"

/// The start screen's controller. It puts the database in place, loads the user, lets the start cards change
/// places, and after five seconds reports the launch and moves on to the main screen.
class LoginScene : public Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The timer step: with a stored user, on to the main screen.
    void startplaynextpage();

protected:
    void init() override;

private:
    enum class Card { User, Registration, SignIn };
    struct Form;

    static void copydatabase();
    static void listenForLocation();
    static void getCurrentSubject();

    void loadUser();
    void initBtn();
    /// Attaches the handlers of the two buttons that change the cards, and detaches them.
    void initBtn2();
    static void initBtn_remove();
    void wireForm(const Form& form);
    void startTimer();
    void onLoginAction();
    /// Brings that card to the front and parks the one that was there.
    void switchAnim(Card front);
    void placeKeyboard(qreal y);
    static Clip& cardClip(Card card);

    static const Form forms[2];

    bool userlog = false;
    Card cardStatus = Card::User;
    Clip* myCustomKeyboard = nullptr;
};
