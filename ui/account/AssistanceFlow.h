#pragma once

#include "ui/account/Flow.h"

/// Help for someone who cannot sign in: the password reset, a new verification mail and the contact form.
class AssistanceFlow : public Flow {
public:
    using Flow::Flow;

    /// Says that the e-mail or the password is wrong.
    void offerContact();
    /// Says that the account is not verified.
    void offerResend();

    void onForgotPasswordClick();

private:
    AccountCard& card() const;

    void onVerifyEmailClick();
    void onContactUs();
    void Submit();
};
