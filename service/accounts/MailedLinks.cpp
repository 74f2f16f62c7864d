/*
 * Sends links that carry single-use tokens by mail and handles the pages that those links open. A
 * request runs through mailLink, which finds the account, issues a token and lets the matching
 * writer word the mail. Opening a link goes through formPage, which only reads, and the form there
 * posts the token to a confirm function that changes the account and deletes the token. The tokens
 * table ties the steps together: it holds the hash of each token, and accountOfLink decides
 * whether a link still works.
 */
#include "service/accounts/MailedLinks.h"

#include "service/wire/Html.h"
#include "service/wire/Json.h"
#include "service/wire/Text.h"

namespace service {
namespace {

using MailWriter = Mail (*)(Connection& db, Id account, const std::string& token, const Settings& settings);

std::string link(std::string_view path, const std::string& token, const Settings& settings)
{
    // A token from randomToken is 32 hexadecimal digits, so it needs no escaping in a query.
    return settings.publicUrl + std::string(path) + "?token=" + token;
}

Mail resetMail(Connection& db, Id account, const std::string& token, const Settings& settings)
{
    // The account must exist, because value() is called on the result without a check. The hour
    // named in the text has to agree with the lifetime of Purpose::PasswordReset.
    return {db.value<std::string>("SELECT email FROM accounts WHERE id = ?", account).value(),
            "Reset your Phonics password",
            "To choose a new password for Phonics, open this link within an hour:\n\n"
                + link(ResetPath, token, settings)
                + "\n\nIf you did not ask for this, ignore this mail. Your password stays as it is.",
            Purpose::PasswordReset.lifetime};
}

/// Anyone may ask for a link, so this is what keeps a stranger from flooding a mailbox.
bool hasEnoughLinks(Connection& db, Id account, const Purpose& purpose)
{
    constexpr Number MostPerHour = 5;
    // Counted before a new token is issued: with four in the last hour a fifth still goes out, and
    // with five the next one does not. Tokens that were used up are deleted and no longer count.
    return db.value("SELECT count(*) FROM tokens "
                    "WHERE account_id = ? AND purpose = ? AND issued > unixepoch('now', '-1 hour')",
                    account, purpose.name)
           >= MostPerHour;
}

/// Mails a link to the account that the request names.
Response mailLink(const Call& call, const Purpose& purpose, MailWriter write)
{
    // The answer tells whether the address has an account, so a stranger may ask only so often.
    if (!call.throttles.linkRequests.spend(call.client))
        return stateAnswer(State::TooManyAttempts);
    const std::string email = toEmail(call.form.escapedLine("email")).value_or("");
    std::optional<Id> account;
    std::string token;
    Mail mail;
    // The mail is only worded in here and is sent after the write has ended, so that a slow mail
    // server does not hold up the database.
    call.database.write([&](Connection& db) {
        account = db.value("SELECT id FROM accounts WHERE email = ?", email);
        if (!account || hasEnoughLinks(db, *account, purpose))
            return;
        token = issueToken(db, *account, purpose);
        mail = write(db, *account, token, call.settings);
    });
    // Both early returns above leave the token empty, so the missing account has to be told apart
    // first.
    if (!account)
        return stateAnswer(State::NotFound);

    // An empty token here means that the hourly limit was reached. No new mail is sent then, and
    // the answer is still Success.
    if (!token.empty() && !call.mailer.send(mail)) {
        // A link that never left must not count towards the limit.
        call.database.write(
            [&](Connection& db) { db.run("DELETE FROM tokens WHERE hash = ?", tokenHash(token)); });
        throw Refusal(Status::Unavailable, "The mail could not be sent.");
    }
    return stateAnswer(State::Success, {{"email", email}});
}

// The purpose is part of the lookup, so a verification link cannot reset a password. An unknown, a
// used and an expired token all give nothing.
std::optional<Id> accountOfLink(Connection& db, const Call& call, const Purpose& purpose)
{
    return db.value("SELECT account_id FROM tokens WHERE hash = ? AND purpose = ? AND expires > unixepoch()",
                    tokenHash(call.form.raw("token")), purpose.name);
}

bool isLinkValid(const Call& call, const Purpose& purpose)
{
    bool isValid = false;
    call.database.read([&](Connection& db) { isValid = accountOfLink(db, call, purpose).has_value(); });
    return isValid;
}

Response deadLinkPage()
{
    return noticePage(
        "This link no longer works",
        "It has been used or has expired. You can ask for a new one on the sign-in card of the app.",
        Status::Gone);
}

Response formPage(const Call& call, const Purpose& purpose, std::string_view title, const Html& controls)
{
    if (!isLinkValid(call, purpose))
        return deadLinkPage();
    // The form has no action, so the browser posts it back to the address of the page. The hidden
    // field hands the token to the confirm function, which checks it again.
    return Html(R"(<section class="notice"><h1>{}</h1><form method="post">)"
                R"(<input type="hidden" name="token" value="{}">{}</form></section>)",
                title, call.form.raw("token"), controls)
        .page(title);
}

} // namespace

Mail verificationMail(Connection& db, Id account, const std::string& token, const Settings& settings)
{
    // Registration calls this in the same write that inserts the account, so the row is already
    // there for value() to unwrap.
    const auto [email, teacherCode] =
        db.row<std::string, std::string>("SELECT email, teacher_code FROM accounts WHERE id = ?", account)
            .value();
    std::string text =
        "Welcome to Phonics!\n\nTo confirm your e-mail address, open this link within a week:\n\n"
        + link(VerificationPath, token, settings);
    // Registration stores a null teacher_code for a student, so this line is meant for teachers.
    if (!teacherCode.empty())
        text += "\n\nYour pupils find your classes by your teacher ID: " + teacherCode;
    return {email, "Confirm your Phonics account", text, Purpose::Verification.lifetime};
}

Response resendVerification(const Call& call)
{
    return mailLink(call, Purpose::Verification, verificationMail);
}

Response requestReset(const Call& call)
{
    return mailLink(call, Purpose::PasswordReset, resetMail);
}

Response showVerification(const Call& call)
{
    return formPage(
        call, Purpose::Verification, "Welcome to Phonics",
        Html("<p>One more tap and your account is ready.</p><button>Confirm my address</button>"));
}

Response showReset(const Call& call)
{
    return formPage(call, Purpose::PasswordReset, "Reset your password",
                    Html(R"(<label>New password<input type="password" name="password" required autofocus )"
                         R"(autocomplete="new-password"></label><button>Save password</button>)"));
}

Response confirmVerification(const Call& call)
{
    Response response = deadLinkPage();
    // Lookup, update and delete share one write, so when the button is tapped twice, the second
    // tap finds no token and gets the dead-link page.
    call.database.write([&](Connection& db) {
        if (const std::optional<Id> account = accountOfLink(db, call, Purpose::Verification)) {
            db.run("UPDATE accounts SET verified = 1 WHERE id = ?", *account);
            // Ends the links of earlier verification mails too, but leaves sign-ins and the
            // registration session alone.
            db.run("DELETE FROM tokens WHERE account_id = ? AND purpose = ?", *account,
                   Purpose::Verification.name);
            response = noticePage("Your account is ready", "You can now sign in to the app.");
        }
    });
    return response;
}

Response confirmReset(const Call& call)
{
    if (call.form.raw("password").empty())
        throw malformed("password");
    Response response = deadLinkPage();
    // A password hash is slow and takes much memory, so a dead link is turned away before that
    // cost.
    if (!isLinkValid(call, Purpose::PasswordReset))
        return response;

    const std::string hash = call.passwords.hash(call.form.raw("password"));
    call.database.write([&](Connection& db) {
        // Looked up again, because the link may have been used or have expired while the password
        // was being hashed.
        if (const std::optional<Id> account = accountOfLink(db, call, Purpose::PasswordReset)) {
            // The link came by mail, so it proves the address too. Whoever knew the old password is shut out.
            db.run("UPDATE accounts SET password_hash = ?, verified = 1 "
                   "WHERE id = ?",
                   hash, *account);
            // Names no purpose, so the account's sign-ins, registration sessions and other mailed
            // links all end with this one.
            db.run("DELETE FROM tokens WHERE account_id = ?", *account);
            response =
                noticePage("Your password is saved",
                           "Sign in to the app with it. Where you are still signed in, sign out first.");
        }
    });
    return response;
}

} // namespace service
