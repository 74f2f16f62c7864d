/*
 * Issues tokens, finds the account behind a session cookie and ends sign-ins that are too old or
 * too many. The token itself goes to the client, and the database keeps its hash with a purpose
 * and an end. Session::find hashes the cookie's token to look up that row and moves the end of a
 * sign-in on as it is used, so the database decides how long a session lasts.
 */
#include "service/accounts/Sessions.h"

#include "service/accounts/Secrets.h"
#include "service/wire/Text.h"

namespace service {
namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::seconds;

constexpr std::string_view CookiePrefix = "phonics_session=";

// Cookies are usually parted by "; ", so each part is trimmed before the prefix is compared. From
// "a=1; phonics_session=ab" this returns "ab", and of several matches the first one counts.
std::optional<std::string> tokenIn(std::string_view cookies)
{
    for (const std::string& part : split(cookies, ";")) {
        if (const std::string cookie = trimmed(part); cookie.starts_with(CookiePrefix))
            return cookie.substr(CookiePrefix.size());
    }
    return std::nullopt;
}

} // namespace

// The names are stored in the tokens table and compared there, so changing one would cut off the
// tokens already issued under it.
const Purpose Purpose::SignIn = {"sign-in", days(30)};
const Purpose Purpose::Registration = {"registration", days(1)};
const Purpose Purpose::Verification = {"verification", days(7)};
const Purpose Purpose::PasswordReset = {"reset", hours(1)};

std::string issueToken(Connection& db, Id account, const Purpose& purpose, std::string_view device)
{
    // The plain token exists only in the return value, so a caller that drops it cannot get it
    // back from the database.
    std::string token = randomToken();
    db.run("DELETE FROM tokens WHERE account_id = ? AND expires <= unixepoch()", account);
    // Stamped to the millisecond, and later than the account's latest token even within one, so that of
    // several sign-ins in one second the oldest is known.
    db.run("INSERT INTO tokens (hash, account_id, purpose, device, issued, expires) VALUES (?1, ?2, ?3, ?4, "
           "max((julianday() - 2440587.5) * 86400, "
           "(SELECT ifnull(max(issued), 0) + 0.001 FROM tokens WHERE account_id = ?2)), unixepoch() + ?5)",
           tokenHash(token), account, purpose.name, device, purpose.lifetime.count());
    return token;
}

std::string issueSignIn(Connection& db, Id account, std::string_view device, std::string_view replacedHash,
                        const Settings& settings)
{
    // Deleted before the count below, so that signing in again on one device does not push out
    // another. The purpose keeps a registration token from being removed this way.
    db.run("DELETE FROM tokens WHERE hash = ? AND purpose = ?", replacedHash, Purpose::SignIn.name);
    std::string token = issueToken(db, account, {Purpose::SignIn.name, days(settings.sessionDays)}, device);
    // Keeps the sign-ins that end last and deletes the rest: with a limit of 3 and four sign-ins,
    // the one that ends first goes. Since use moves the end on, that is roughly the one unused for
    // longest. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
    db.run("DELETE FROM tokens WHERE hash IN (SELECT hash FROM tokens WHERE account_id = ?1 AND purpose = ?2 "
           "ORDER BY expires DESC, issued DESC LIMIT -1 OFFSET ?3)",
           account, Purpose::SignIn.name, settings.sessionsPerAccount);
    return token;
}

void endOverdueSignIns(Database& database, const Settings& settings)
{
    database.write([&](Connection& db) {
        // The min only ever brings an end forward. When the settings allow more days than before,
        // a sign-in gets them at its next renewal in Session::find.
        db.run("UPDATE tokens SET expires = min(expires, unixepoch() + ?) WHERE purpose = ?",
               seconds(days(settings.sessionDays)).count(), Purpose::SignIn.name);
        db.run("DELETE FROM tokens WHERE expires <= unixepoch()");
    });
}

std::optional<Session> Session::find(Database& database, std::string_view cookies, const Settings& settings)
{
    const seconds lifetime = days(settings.sessionDays);
    const std::optional<std::string> token = tokenIn(cookies);
    if (!token)
        return std::nullopt;
    const std::string hash = tokenHash(*token);

    std::optional<Session> session;
    bool needsRenewal = false;
    database.read([&](Connection& db) {
        // Tokens from mailed links have other purposes, so one of them in a cookie opens no
        // session.
        const auto row = db.row<Id, std::string, std::string, std::string, Number, std::string, Number>(
            "SELECT id, email, name, device, teacher_code IS NOT NULL, purpose, expires - unixepoch() "
            "FROM tokens JOIN accounts ON id = account_id "
            "WHERE hash = ? AND purpose IN (?, ?) AND expires > unixepoch()",
            hash, Purpose::SignIn.name, Purpose::Registration.name);
        if (!row)
            return;
        const auto& [account, email, name, device, isTeacher, purpose, secondsLeft] = *row;
        session =
            Session{account, email, name, device, hash, isTeacher != 0, purpose == Purpose::SignIn.name};
        // Once a day is enough to keep an unused sign-in's end exact to the day.
        needsRenewal = session->isSignedIn
                       && (seconds(secondsLeft) < lifetime - days(1) || seconds(secondsLeft) > lifetime);
    });

    if (needsRenewal) {
        // Kept apart from the read, so that most requests need no write. If the token was deleted
        // in between, the update matches no row and does not bring it back.
        database.write([&](Connection& db) {
            db.run("UPDATE tokens SET expires = unixepoch() + ? WHERE hash = ?", lifetime.count(), hash);
        });
    }
    return session;
}

std::string Session::cookie(const std::string& token, const Settings& settings)
{
    // The token's end is kept here, not in the cookie. Renewing the cookie instead would let a late answer
    // bring it back after a sign-out.
    constexpr seconds Lifetime = std::chrono::years(20);
    // The public address counts too, since TLS may end at a proxy in front of the service. Over
    // plain HTTP the mark must stay off, or browsers may refuse the cookie.
    const bool isSecure = settings.servesTls() || settings.publicUrl.starts_with("https:");
    return std::string(CookiePrefix) + token + "; Path=/; Max-Age=" + std::to_string(Lifetime.count())
           + "; HttpOnly; SameSite=Strict" + (isSecure ? "; Secure" : "");
}

} // namespace service
