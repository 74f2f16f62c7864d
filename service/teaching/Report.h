#pragma once

#include "service/Call.h"

namespace service {

/// The report page of the user that the request names.
Response namedReport(const Call& call);

/// The report page of whoever is signed in. The school number in its address is the same for everyone.
Response ownReport(const Call& call);

} // namespace service
