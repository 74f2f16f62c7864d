#pragma once

#include "service/Call.h"

namespace service {

/// Stores a teacher's lesson statuses and names them in its receipt. Malformed rows, and rows of a class that
/// is not that teacher's, are left out of both; marks beyond what may be stored now refuse the whole upload.
Response uploadStatuses(const Call& call);

/// Answers with the statuses of a teacher's classes, or of the class that a student is linked to.
Response downloadStatuses(const Call& call);

} // namespace service
