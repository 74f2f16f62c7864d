#pragma once

#include "service/Call.h"

namespace service {

/// Creates an account, mails its verification link and sets the cookie for the registration's last page.
Response registerAccount(const Call& call);

} // namespace service
