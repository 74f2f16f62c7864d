#include "service/accounts/SignIn.h"

#include "service/accounts/Classes.h"
#include "service/accounts/Photos.h"
#include "service/wire/Text.h"

namespace service {
namespace {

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

    // Guesses are counted per address, so that the owner elsewhere is never locked out by a stranger.
    const std::string guesser = email + " " + call.client;
    const auto isThrottled = [&] {
        return !call.throttles.passwordGuesses.allows(guesser)
               || !call.throttles.passwordGuessesByAddress.allows(call.client);
    };
    if (isThrottled())
        return stateAnswer(State::TooManyAttempts);
    // A burst of guesses queues here. Each is counted before its hash, so that guesses at once cannot go
    // beyond the limits, and a right password gives it back.
    const auto turn = call.passwords.turnOf(email);
    if (!call.throttles.passwordGuesses.spend(guesser))
        return stateAnswer(State::TooManyAttempts);
    if (!call.throttles.passwordGuessesByAddress.spend(call.client)) {
        call.throttles.passwordGuesses.refund(guesser);
        return stateAnswer(State::TooManyAttempts);
    }

    std::optional<std::tuple<Id, std::string, Number>> found;
    call.database.read([&](Connection& db) {
        found = db.row<Id, std::string, Number>(
            "SELECT id, password_hash, verified FROM accounts WHERE email = ?", email);
    });
    if (!call.passwords.matches(found ? std::optional(std::get<1>(*found)) : std::nullopt, password))
        return stateAnswer(State::WrongCredentials);
    call.throttles.passwordGuesses.forget(guesser);
    call.throttles.passwordGuessesByAddress.refund(call.client);
    const Id account = std::get<0>(*found);
    const std::string& hash = std::get<1>(*found);
    const bool isVerified = std::get<2>(*found) != 0;
    if (!isVerified && call.settings.sendsMail())
        return stateAnswer(State::Unverified);

    Response response = stateAnswer(State::WrongCredentials);
    call.database.write([&](Connection& db) {
        // The password may have been reset while the old one was being checked.
        if (!db.value("SELECT 1 FROM accounts WHERE id = ? AND password_hash = ?", account, hash))
            return;
        response = stateAnswer(State::Success, profileOf(db, account));
        const std::string replaced = call.session ? call.session->hash : std::string();
        response.cookie =
            Session::cookie(issueSignIn(db, account, device, replaced, call.settings), call.settings);
    });
    return response;
}

} // namespace service
