#include "service/accounts/Registration.h"

#include "service/accounts/MailedLinks.h"
#include "service/wire/Json.h"
#include "service/wire/Text.h"

namespace service {
namespace {

/// The name as others see it; empty when only blanks were typed.
std::string displayName(const Form& form)
{
    std::string name = form.escapedLine("firstname") + " " + form.escapedLine("lastname");
    // Access records are matched by this name, and in their upload a "|" becomes a blank.
    std::ranges::replace(name, '|', ' ');
    return requireLine(name, "lastname");
}

/// The teacher ID that a teacher asks for, which may be blank; nothing for a student.
std::optional<std::string> wantedTeacherCode(const Form& form)
{
    const std::string type = form.escapedLine("reg_type");
    if (type == "student")
        return std::nullopt;
    if (type != "teacher")
        throw malformed("reg_type");
    return form.line("teacherid");
}

/// The app has no message for a teacher ID that is taken, so such an ID gets a number. A random one, so
/// that nobody can tell the ID of the next teacher who chooses the same.
std::string freeTeacherCode(Connection& db, const std::string& wanted)
{
    constexpr Number Lowest = 1000;
    constexpr Number Highest = 9999;
    std::string code = wanted;
    while (db.value("SELECT 1 FROM accounts WHERE teacher_code = ?", code))
        code = wanted + std::to_string(randomNumber(Lowest, Highest));
    return code;
}

} // namespace

Response registerAccount(const Call& call)
{
    const std::optional<std::string> email = toEmail(call.form.escapedLine("email"));
    const std::string name = displayName(call.form);
    const std::optional<std::string> teacherCode = wantedTeacherCode(call.form);
    const bool wantsNews = call.form.escapedLine("statusok") == ",cemail";
    if (call.form.raw("password").empty())
        throw malformed("password");
    // The app shows its own message for any state that it does not know, but not for a plain-text answer.
    if (name.empty() || (teacherCode && teacherCode->empty()))
        return stateAnswer(State::DetailsMissing);
    if (!email)
        return stateAnswer(State::EmailUnusable);
    // Each account costs a password hash now and room for its photos later, and anyone may make one. It is
    // counted before the hash, so that registrations at once cannot go beyond the limit, and given back
    // when no account was made.
    if (!call.throttles.registrations.spend(call.client))
        return stateAnswer(State::TooManyAttempts);
    std::string passwordHash;
    try {
        passwordHash = call.passwords.hash(call.form.raw("password"));
    } catch (const std::exception&) {
        call.throttles.registrations.refund(call.client);
        throw;
    }
    std::string token;
    Mail welcome;
    call.database.write([&](Connection& db) {
        const std::optional<Id> account =
            db.value("INSERT INTO accounts (email, password_hash, name, teacher_code, verified, wants_news) "
                     "VALUES (?, ?, ?, nullif(?, ''), ?, ?) ON CONFLICT (email) DO NOTHING RETURNING id",
                     *email, passwordHash, name, freeTeacherCode(db, teacherCode.value_or("")),
                     !call.settings.sendsMail(), wantsNews);
        if (!account)
            return;
        token = issueToken(db, *account, Purpose::Registration);
        welcome =
            verificationMail(db, *account, issueToken(db, *account, Purpose::Verification), call.settings);
    });
    if (token.empty()) {
        call.throttles.registrations.refund(call.client);
        return stateAnswer(State::EmailTaken);
    }

    // The account stands even if this mail waits: the sign-in card offers to send it again.
    call.mailer.deliver(welcome);
    Response response = stateAnswer(State::Registered);
    response.cookie = Session::cookie(token, call.settings);
    return response;
}

} // namespace service
