#include "service/accounts/Registration.h"

#include "service/accounts/MailedLinks.h"
#include "service/wire/Json.h"
#include "service/wire/Text.h"

namespace service {
namespace {

std::string displayName(const Form& form)
{
    std::string name = form.escapedLine("firstname") + " " + form.escapedLine("lastname");
    // Access records are matched by this name, and in their upload a "|" becomes a blank.
    std::ranges::replace(name, '|', ' ');
    name = requireLine(name, "lastname");
    if (name.empty())
        throw malformed("firstname");
    return name;
}

/// The teacher ID that a teacher asks for; empty for a student.
std::string wantedTeacherCode(const Form& form)
{
    const std::string type = form.escapedLine("reg_type");
    if (type == "student")
        return {};
    if (type != "teacher")
        throw malformed("reg_type");
    std::string code = form.line("teacherid");
    if (code.empty())
        throw malformed("teacherid");
    return code;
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
    const std::string teacherCode = wantedTeacherCode(call.form);
    const bool wantsNews = call.form.escapedLine("statusok") == ",cemail";
    if (call.form.raw("password").empty())
        throw malformed("password");
    if (!email)
        return stateAnswer(State::EmailUnusable);

    const std::string passwordHash = call.passwords.hash(call.form.raw("password"));
    std::string token;
    Mail welcome;
    call.database.write([&](Connection& db) {
        const std::optional<Id> account =
            db.value("INSERT INTO accounts (email, password_hash, name, teacher_code, verified, wants_news) "
                     "VALUES (?, ?, ?, nullif(?, ''), ?, ?) ON CONFLICT (email) DO NOTHING RETURNING id",
                     *email, passwordHash, name, freeTeacherCode(db, teacherCode), !call.settings.sendsMail(),
                     wantsNews);
        if (!account)
            return;
        token = issueToken(db, *account, Purpose::Registration);
        welcome =
            verificationMail(db, *account, issueToken(db, *account, Purpose::Verification), call.settings);
    });
    if (token.empty())
        return stateAnswer(State::EmailTaken);

    // The account stands even if this mail fails: the sign-in card offers to send it again.
    call.mailer.send(welcome);
    Response response = stateAnswer(State::Registered);
    response.cookie = Session::cookie(token, call.settings);
    return response;
}

} // namespace service
