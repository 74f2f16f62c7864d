#pragma once

#include "ui/account/Flow.h"

/// The sign-in form, and the work that follows an accepted sign-in.
class SignInFlow : public Flow {
public:
    using Flow::Flow;

    void wire();
    /// Turns the card to an untouched form.
    void resetForm();

    void OnsigninClick();

private:
    AccountCard& card() const;

    void onLoginClick();
    void onLoginCancelClick();
    void showOutcome(int state);
    void welcome();
};
