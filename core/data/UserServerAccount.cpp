// The local account bookkeeping of UserServer.

#include "core/Sqlite.h"
#include "core/Wire.h"
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "platform/net/Http.h"

#include <QJsonArray>

namespace {

constexpr int guestPoints = 1000;

/// An object's members as parameters of the same names; one that is missing is NULL.
Sqlite::Parameters parametersOf(const QJsonValue& object, const QStringList& members)
{
    Sqlite::Parameters parameters;
    for (const QString& member : members)
        parameters.insert(':' + member, object[member].toVariant());
    return parameters;
}

void storeLists(Sqlite& db, const QJsonObject& answer)
{
    db.ExecuteSql("DELETE FROM student");
    db.ExecuteSql("DELETE FROM class");

    const QJsonArray classes = answer["logintype"] == "teacher" ? answer["myclass"].toArray() : QJsonArray();
    for (const QJsonValue item : classes) {
        const auto row = parametersOf(item, {"classid", "schoolid", "classname", "teacherid", "status"});
        db.ExecuteSql("DELETE FROM class WHERE classid = :classid", row);
        db.ExecuteSql("INSERT INTO class (classid, schoolid, classname, teacherid, status) "
                      "VALUES (:classid, :schoolid, :classname, :teacherid, :status)",
                      row);
    }
    for (const QJsonValue item : answer["mystudent"].toArray()) {
        const auto row =
            parametersOf(item, {"userId", "username", "schoolid", "classid", "stustatus", "userphoto"});
        db.ExecuteSql("DELETE FROM student WHERE userId = :userId", row);
        db.ExecuteSql("INSERT INTO student (userId, username, schoolid, classid, status, userphoto) "
                      "VALUES (:userId, :username, :schoolid, :classid, :stustatus, :userphoto)",
                      row);
    }
    for (const QJsonValue item : answer["arr_lesson"].toArray()) {
        db.ExecuteSql(
            "INSERT OR REPLACE INTO ArrangeLesson (username, lessonid) VALUES (:username, :lessonid)",
            parametersOf(item, {"username", "lessonid"}));
    }
}

void storeUser(Sqlite& db, const QJsonObject& answer, const std::optional<QString>& studentType)
{
    auto user =
        parametersOf(answer, {"username", "point", "fb_userid", "fb_name", "userpic", "logintype", "fullid"});
    db.ExecuteSql("DELETE FROM UserInfo WHERE username IS NOT :username", user);
    const bool isNew = !db.SelectRow("SELECT id FROM UserInfo WHERE username = :username", user);
    if (isNew)
        db.ExecuteSql("INSERT INTO UserInfo (username, point, fb_name) VALUES (:username, :point, :fb_name)",
                      user);
    if (!studentType)
        return;

    // A row that a registration made still lacks its profile. What is set stays, and so do the points.
    const auto info = Wire::toText(answer["fb_info"].toVariant());
    user.insert(":fb_info", info ? QVariant(Wire::unescape(*info)) : QVariant());
    user.insert(":studenttype", *studentType);
    db.ExecuteSql(
        "UPDATE UserInfo SET fb_info = ifnull(fb_info, :fb_info), fb_userid = ifnull(fb_userid, :fb_userid), "
        "fb_name = ifnull(fb_name, :fb_name), userpic = ifnull(userpic, :userpic), "
        "account_type = ifnull(account_type, :logintype), teacher_id = ifnull(teacher_id, :fullid), "
        "studenttype = ifnull(studenttype, :studenttype)",
        user);
    if (isNew)
        db.ExecuteSql(
            "UPDATE UserLoginAccessInfo SET username = ifnull(:fb_name, 'null') WHERE username = 'null'",
            user);
}

/// Changes the current user's balance by `amount`, through the given assignment to the stored row.
void changeBalance(int amount, const QString& assignment = "point = ifnull(point, 0) + :amount")
{
    if (!Config::CurrentUser)
        return;
    Config::CurrentUser->point += amount;
    Sqlite(Config::dbPath)
        .ExecuteSql("UPDATE UserInfo SET " + assignment + " WHERE username = :user",
                    {{":amount", amount}, {":user", Config::CurrentUser->username}});
}

} // namespace

bool UserServer::synchronise(const QJsonObject& answer, const std::optional<QString>& studentType)
{
    if (Wire::toText(answer["username"].toVariant()).value_or("").isEmpty()) {
        qDebug("The answer names no user");
        return false;
    }
    Sqlite db(Config::dbPath);
    const bool stored = db.transaction([&] {
        storeLists(db, answer);
        storeUser(db, answer, studentType);
    });
    if (!stored)
        return false;
    for (const QJsonValue student : answer["mystudent"].toArray())
        Config::picArray.append(student["userphoto"].toString());
    return true;
}

bool UserServer::GetCurrentUserInfo()
{
    const auto found =
        Sqlite(Config::dbPath)
            .SelectRow("SELECT *, ifnull(point, 0) - ifnull(sub_point, 0) AS balance FROM UserInfo LIMIT 1");
    if (!found)
        return false;
    const Sqlite::Row& row = *found;
    // A host may have sent any number, and the balance must have room to change.
    constexpr double largestBalance = 1e15;
    Config::teacherid = Wire::toText(row["teacher_id"]);
    Config::CurrentUser =
        UserInfo{.username = row["username"].toString(),
                 .point = qint64(qBound(-largestBalance, row["balance"].toDouble(), largestBalance)),
                 .fb_name = Wire::toText(row["fb_name"]),
                 .fb_userid = row["fb_userid"].toString(),
                 .userpic = row["userpic"].toString(),
                 .acctype = row["account_type"].toString()};
    return true;
}

void UserServer::signoutaccount(const Callback& callback)
{
    Sqlite db(Config::dbPath);
    const bool signedOut = db.transaction([&db] {
        for (const char* table : {"class", "student", "UserLoginInfo", "UserLoginAccessInfo", "UserInfo"})
            db.ExecuteSql(QString("DELETE FROM ") + table);
        db.ExecuteSql("DELETE FROM UnlockLesson WHERE teachingstatus <> ''");
        db.ExecuteSql("UPDATE UnlockLesson SET lessonstatus = 'No'");
        db.ExecuteSql("INSERT INTO UserInfo (username, point) VALUES (:user, :point)",
                      {{":user", UserInfo::guestName}, {":point", guestPoints}});
    });
    db.CloseDB();
    if (signedOut)
        Http::dropCookies();
    callback(signedOut ? ServiceState::Success : ServiceState::NoAnswer);
}

void UserServer::subUserPoint()
{
    changeBalance(-1, "sub_point = ifnull(sub_point, 0) - :amount");
}

void UserServer::addUserPoint100()
{
    changeBalance(100);
}

void UserServer::addUserPoint500()
{
    changeBalance(500);
}

void UserServer::addUserPoint1000(const std::function<void()>& callback)
{
    if (!Config::CurrentUser)
        return;
    changeBalance(1000);
    callback();
}

void UserServer::subUserPoint10()
{
    changeBalance(-10);
}

void UserServer::insertStudyLog(const QString& lessonIds)
{
    if (!Config::CurrentUser)
        return;
    Sqlite db(Config::dbPath);
    QStringList pieces = lessonIds.split('|');
    pieces.removeLast();
    QStringList contentIds;
    for (const QString& id : std::as_const(pieces)) {
        if (const auto lesson =
                db.SelectRow("SELECT kxLessonID FROM TeachingLesson WHERE id = :id", {{":id", id}}))
            contentIds.append(Wire::text(Wire::toText(lesson->value("kxLessonID"))));
    }
    db.ExecuteSql(
        "INSERT INTO kx_class_plans (class_id, code, plevel, lesson_ids, username, status) "
        "SELECT 0, (SELECT code FROM kx_lesson WHERE id = :last), "
        "(SELECT plevel FROM kx_lesson WHERE id = :last), :ids, :user, 0 "
        "WHERE NOT EXISTS (SELECT 1 FROM kx_class_plans WHERE lesson_ids = :ids AND username = :user)",
        {{":last", contentIds.value(contentIds.size() - 1)},
         {":ids", contentIds.join(',')},
         {":user", Config::CurrentUser->username}});
}

void UserServer::RecordFirstLauch(const QString& name, int status)
{
    Sqlite db(Config::dbPath);
    const Sqlite::Parameters record{{":name", name}, {":status", status}};
    if (db.SelectRow("SELECT status FROM UserLoginInfo WHERE username = :name", record))
        db.ExecuteSql("UPDATE UserLoginInfo SET status = :status WHERE username = :name AND status = 0",
                      record);
    else
        db.ExecuteSql("INSERT INTO UserLoginInfo (username, status) VALUES (:name, :status)", record);
}
