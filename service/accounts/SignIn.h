#pragma once

#include "service/Call.h"

namespace service {

/// Checks the password, sets the device's cookie and answers with the user's profile, classes and pupils.
Response signIn(const Call& call);

} // namespace service
