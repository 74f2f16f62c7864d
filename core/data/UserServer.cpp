// The requests of UserServer.

#include "core/data/UserServer.h"

#include "core/Sqlite.h"
#include "core/Wire.h"
#include "core/data/Config.h"
#include "platform/net/Http.h"

namespace {

struct Variable {
    const char* name;
    bool escaped; ///< The service unescapes these once more after form decoding.
};

/// Every request carries all of these, set or not.
constexpr Variable requestVariables[] = {
    {"mypackage", false},   {"password", false},      {"email", true},       {"username", true},
    {"firstname", true},    {"lastname", true},       {"statusok", true},    {"reg_type", true},
    {"classname", false},   {"tea_email", true},      {"classid", false},    {"picname", true},
    {"listclassid", false}, {"teacherid", false},     {"sc_email", false},   {"sc_telno", false},
    {"sc_wechat", false},   {"sc_whatsapp", false},   {"sc_problem", false}, {"sc_comment", false},
    {"action", false},      {"accessusername", true},
};

QString firstLaunchName()
{
    const auto row = Sqlite(Config::dbPath).SelectRow("SELECT username FROM UserLoginInfo LIMIT 1");
    return row ? Wire::text(Wire::toText(row->value("username"))) : "NONE";
}

} // namespace

void UserServer::signup(const QString& password, const QString& email, const QString& firstName,
                        const QString& lastName, const std::optional<QString>& statusok, const QString& role,
                        const QString& teacherId, Callback callback)
{
    const Values values{{"password", password},
                        {"email", email},
                        {"firstname", firstName},
                        {"lastname", lastName},
                        {"statusok", Wire::text(statusok)},
                        {"reg_type", role},
                        {"teacherid", teacherId}};
    sendForAccount("signup_new", values, std::nullopt, std::move(callback));
}

void UserServer::signin(const QString& email, const QString& password, const QString& studentType,
                        Callback callback)
{
    sendForAccount("signin2_new", {{"email", email}, {"password", password}}, studentType,
                   std::move(callback));
}

void UserServer::signup_class(const QString& email, const QString& teacherId, const QString& classNames,
                              Callback callback)
{
    sendForState("signup_class", {{"email", email}, {"teacherid", teacherId}, {"classname", classNames}},
                 std::move(callback));
}

void UserServer::searchschoolclass(const QString& teacherId, TextCallback callback)
{
    send("searchschoolclass", {{"teacherid", teacherId}},
         [callback = std::move(callback)](const Answer& answer) { callback(answer.text); });
}

void UserServer::updatestudentclass(const QString& email, const QString& classId, Callback callback)
{
    sendForState("updatestudentclass",
                 {{"email", email}, {"classid", Wire::decimal(Wire::toNumber(classId))}},
                 std::move(callback));
}

void UserServer::forgetpassword(const QString& email, EmailCallback callback)
{
    sendForEmail("forgetpassword", email, std::move(callback));
}

void UserServer::resend_verify(const QString& email, EmailCallback callback)
{
    sendForEmail("resend_verify", email, std::move(callback));
}

void UserServer::contactus(const QString& email, const QString& phone, const QString& wechat,
                           const QString& whatsapp, const QString& problem, const QString& comment,
                           Callback callback)
{
    const Values values{{"sc_email", email},       {"sc_telno", phone},     {"sc_wechat", wechat},
                        {"sc_whatsapp", whatsapp}, {"sc_problem", problem}, {"sc_comment", comment}};
    sendForState("sendcomment", values, std::move(callback));
}

void UserServer::update_picture(const QString& username, const QString& photoName, Callback callback)
{
    sendForState("updatepicture", {{"email", username}, {"picname", photoName}}, std::move(callback));
}

void UserServer::firsttimelaunch(const QString& name, Callback callback)
{
    sendForState("firsttimelaunch", {{"email", name}}, std::move(callback));
}

void UserServer::RecordPointUsage()
{
    if (!Config::CurrentUser)
        return;
    const QString& username = Config::CurrentUser->username;
    const auto row =
        Sqlite(Config::dbPath)
            .SelectRow("SELECT point, sub_point FROM UserInfo WHERE username = :user", {{":user", username}});
    if (!row)
        return;

    // The service files point reports under this package, whichever app sends them.
    const UrlVariables variables{{"mypackage", "Bahasa Malaysia"},
                                 {"username", username},
                                 {"action", "recordpoint"},
                                 {"kxpoint", Wire::decimal(row->value("point").toDouble())},
                                 {"kxsubpoint", Wire::decimal(row->value("sub_point").toDouble())}};
    Http::get(Http::address(Config::UserURL(), variables), [](const Http::Answer& answer) {
        if (answer)
            qDebug("point upload");
    });
}

void UserServer::send(const QString& action, Values values, std::function<void(const Answer&)> handler)
{
    values.insert("mypackage", "Phonics");
    values.insert("username", values.value("email", "null"));
    values.insert("classid", values.value("classid", "NaN"));
    values.insert("action", action);
    values.insert("accessusername", firstLaunchName());

    UrlVariables variables;
    for (const auto& [name, escaped] : requestVariables) {
        const QString value = values.value(name, "null");
        variables.append({name, escaped ? Wire::escape(value) : value});
    }
    Http::get(Http::address(Config::UserURL(), variables),
              [action, handler = std::move(handler)](const Http::Answer& body) {
                  const QJsonObject members = Wire::jsonObject(body);
                  if (const std::optional<int> state = Wire::state(members))
                      return handler({*state, members, QString::fromUtf8(*body)});
                  if (body)
                      qDebug("The answer to %s cannot be read", qPrintable(action));
                  handler({ServiceState::NoAnswer});
              });
}

void UserServer::sendForState(const QString& action, const Values& values, Callback callback)
{
    send(action, values, [callback = std::move(callback)](const Answer& answer) { callback(answer.state); });
}

void UserServer::sendForEmail(const QString& action, const QString& email, EmailCallback callback)
{
    send(action, {{"email", email}}, [callback = std::move(callback)](const Answer& answer) {
        const bool accepted = answer.state == ServiceState::Success;
        callback(answer.state, accepted ? Wire::toText(answer.members["email"].toVariant()) : std::nullopt);
    });
}

void UserServer::sendForAccount(const QString& action, const Values& values,
                                const std::optional<QString>& studentType, Callback callback)
{
    send(action, values, [studentType, callback = std::move(callback)](const Answer& answer) {
        const bool lost = answer.state == ServiceState::Success && !synchronise(answer.members, studentType);
        callback(lost ? ServiceState::NoAnswer : answer.state);
    });
}
