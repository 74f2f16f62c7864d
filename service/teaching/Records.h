#pragma once

#include "service/Call.h"

namespace service {

/// Notes the first launch of a device, or of a user on a device.
Response recordLaunch(const Call& call);

/// The uploads of what a device has recorded. Each stores the rows of the signed-in user and of the guest,
/// once however often they come, and names them in its receipt.
Response uploadPlays(const Call& call);
Response uploadAccesses(const Call& call);
Response uploadPlans(const Call& call);

} // namespace service
