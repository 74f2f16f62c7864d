#pragma once

#include "service/Call.h"

namespace service {

/// Takes over the balance that a device reports at each start. The device's figures hold, which also undoes
/// a usage that was counted twice because its receipt got lost.
Response recordBalance(const Call& call);

/// Settles the points that were used on a device since its last upload.
Response uploadUsage(const Call& call);

/// Answers with the ten members of the user's circle who have played the most lessons.
Response listRanking(const Call& call);

} // namespace service
