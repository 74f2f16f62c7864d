#pragma once

#include "service/Call.h"

namespace service {

inline constexpr std::string_view VerificationPath = "/account/verify";
inline constexpr std::string_view ResetPath = "/account/reset";

/// The mail that carries a verification token to its account.
Mail verificationMail(Connection& db, Id account, const std::string& token, const Settings& settings);

Response resendVerification(const Call& call);
Response requestReset(const Call& call);

/// The pages behind the links. They change nothing, because mail scanners open links too.
Response showVerification(const Call& call);
Response showReset(const Call& call);

/// What the buttons of those pages do. Each uses its link up.
Response confirmVerification(const Call& call);
Response confirmReset(const Call& call);

} // namespace service
