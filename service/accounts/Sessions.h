#pragma once

#include "service/Settings.h"
#include "service/store/Database.h"

#include <chrono>

namespace service {

/// What a token is good for, and for how long.
struct Purpose {
    std::string_view name;
    std::chrono::seconds lifetime;

    /// A signed-in device, for the default time. Its lifetime starts anew whenever it is used.
    static const Purpose SignIn;
    /// The last page of a registration: the class submit or the class link, and nothing else.
    static const Purpose Registration;
    static const Purpose Verification;
    static const Purpose PasswordReset;
};

/// Stores a new token of the account and returns it.
std::string issueToken(Connection& db, Id account, const Purpose& purpose, std::string_view device = {});

/// The same for a device that signs in. The token that the device held until now ends, and so do the
/// account's oldest ones beyond the number that the settings allow.
std::string issueSignIn(Connection& db, Id account, std::string_view device, std::string_view replacedHash,
                        const Settings& settings);

/// Shortens the sign-ins that would last longer than the settings now allow, and deletes the tokens that
/// have ended.
void endOverdueSignIns(Database& database, const Settings& settings);

/// The account that a request's cookie proves.
struct Session {
    /// The session behind a Cookie header, if it names one that is still valid.
    static std::optional<Session> find(Database& database, std::string_view cookies,
                                       const Settings& settings);

    /// The Set-Cookie header that hands a token to the app.
    static std::string cookie(const std::string& token, const Settings& settings);

    Id account = 0;
    std::string email;
    std::string name;
    std::string device; ///< The key of the device that signed in.
    std::string hash;   ///< Of the token in the cookie.
    bool isTeacher = false;
    bool isSignedIn = false; ///< False for the session of a registration.
};

} // namespace service
