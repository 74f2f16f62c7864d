#pragma once

#include "service/Settings.h"
#include "service/store/Database.h"

#include <chrono>

namespace service {

/// What a token is good for, and for how long.
struct Purpose {
    std::string_view name;
    std::chrono::seconds lifetime;

    /// A signed-in device. Its lifetime starts anew whenever it is used.
    static const Purpose SignIn;
    /// The last page of a registration: the class submit or the class link, and nothing else.
    static const Purpose Registration;
    static const Purpose Verification;
    static const Purpose PasswordReset;
};

/// Stores a new token of the account and returns it.
std::string issueToken(Connection& db, Id account, const Purpose& purpose, std::string_view device = {});

/// The account that a request's cookie proves.
struct Session {
    /// The session behind a Cookie header, if it names one that is still valid.
    static std::optional<Session> find(Database& database, std::string_view cookies);

    /// The Set-Cookie header that hands a token to the app.
    static std::string cookie(const std::string& token, const Settings& settings);

    Id account = 0;
    std::string email;
    std::string name;
    std::string device; ///< The key of the device that signed in.
    bool isTeacher = false;
    bool isSignedIn = false; ///< False for the session of a registration.
};

} // namespace service
