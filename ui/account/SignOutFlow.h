#pragma once

#include "ui/account/Flow.h"

/// The sign-out question on the user card, and the return to the guest.
class SignOutFlow : public Flow {
public:
    using Flow::Flow;

    /// Shows SIGN OUT.
    void offer();

private:
    AccountCard& card() const;

    void OnsignoutClick();
    void YesClick();
};
