#pragma once

#include "service/Call.h"

namespace service {

/// Stores a message from the contact form and mails it to the operator.
Response receiveMessage(const Call& call);

} // namespace service
