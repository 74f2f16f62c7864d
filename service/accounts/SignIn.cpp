#include "service/accounts/SignIn.h"

#include "service/accounts/Classes.h"
#include "service/accounts/Photos.h"
#include "service/wire/Text.h"

namespace service {
namespace {

/// After this many wrong passwords in a row an account rests, twice as long after each further one.
constexpr Number FreeAttempts = 5;
constexpr Number FirstRestSeconds = 15;
constexpr Number MostDoublings = 6;

void countFailure(Connection& db, Id account)
{
    const Number failures = db.value("UPDATE accounts SET failed_sign_ins = failed_sign_ins + 1 WHERE id = ? "
                                     "RETURNING failed_sign_ins",
                                     account)
                                .value_or(0);
    if (failures >= FreeAttempts) {
        db.run("UPDATE accounts SET locked_until = unixepoch() + ? WHERE id = ?",
               FirstRestSeconds << std::min(failures - FreeAttempts, MostDoublings), account);
    }
}

Json pupilsOf(Connection& db, Id teacher)
{
    Json pupils = Json::array();
    for (const auto& [id, name, classId, photo] : db.rows<Id, std::string, Id, std::string>(
             "SELECT accounts.id, accounts.name, class_id, coalesce(photo, ?) "
             "FROM accounts JOIN classes ON classes.id = class_id WHERE teacher_id = ? ORDER BY accounts.id",
             NoPhoto, teacher)) {
        pupils.push_back({{"userId", id},
                          {"username", name},
                          {"schoolid", teacher},
                          {"classid", classId},
                          {"stustatus", 1},
                          {"userphoto", photo}});
    }
    return pupils;
}

Json profileOf(Connection& db, Id account)
{
    const auto [email, name, photo, balance, isTeacher, teacherCode] =
        db.row<std::string, std::string, std::string, Number, Number, std::string>(
              "SELECT me.email, me.name, coalesce(me.photo, ?), me.points - me.unsettled_points, "
              "me.teacher_code IS NOT NULL, head.teacher_code FROM accounts me "
              "JOIN circles ON account_id = me.id JOIN accounts head ON head.id = circle_id WHERE me.id = ?",
              NoPhoto, account)
            .value();
    return {{"username", email},
            {"point", balance},
            {"fb_info", ""},
            {"fb_userid", std::to_string(account)},
            {"fb_name", name},
            {"userpic", photo},
            {"logintype", isTeacher ? "teacher" : "student"},
            {"fullid", teacherCode},
            {"myclass", classesOf(db, account)},
            {"mystudent", pupilsOf(db, account)},
            {"arr_lesson", Json::array()}};
}

} // namespace

Response signIn(const Call& call)
{
    const std::string email = toEmail(call.form.escapedLine("email")).value_or("");
    const std::string& password = call.form.raw("password");
    const std::string device = call.form.escapedLine("accessusername");

    // The turn lasts from reading the lock to counting the failure, so a burst of guesses gains nothing.
    const auto turn = call.passwords.waitForTurn();
    std::optional<std::tuple<Id, std::string, Number, Number>> found;
    call.database.read([&](Connection& db) {
        found = db.row<Id, std::string, Number, Number>(
            "SELECT id, password_hash, verified, locked_until > unixepoch() FROM accounts WHERE email = ?",
            email);
    });
    if (!found)
        return stateAnswer(State::WrongCredentials);

    Id account = 0;
    std::string hash;
    bool isVerified = false;
    bool isLocked = false;
    std::tie(account, hash, isVerified, isLocked) = *found;
    if (isLocked)
        return stateAnswer(State::TooManyAttempts);
    if (!Passwords::matches(hash, password)) {
        call.database.write([&](Connection& db) { countFailure(db, account); });
        return stateAnswer(State::WrongCredentials);
    }
    if (!isVerified && call.settings.sendsMail())
        return stateAnswer(State::Unverified);

    Response response = stateAnswer(State::WrongCredentials);
    call.database.write([&](Connection& db) {
        // The password may have been reset while the old one was being checked.
        if (!db.run("UPDATE accounts SET failed_sign_ins = 0 WHERE id = ? AND password_hash = ?", account,
                    hash))
            return;
        response = stateAnswer(State::Success, profileOf(db, account));
        response.cookie = Session::cookie(issueToken(db, account, Purpose::SignIn, device), call.settings);
    });
    return response;
}

} // namespace service
