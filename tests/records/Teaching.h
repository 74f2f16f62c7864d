/*
 * Gives the record tests a common vocabulary: the host's action names, paths to clips, ways to
 * fill and read the tables, and answers in the host's own formats. status() builds the items that
 * statuses() wraps, and receipt() builds the acknowledgement that acceptAll() scripts for each
 * upload. All of it is inline, so several test programs can include the header.
 */
#pragma once

#include "tests/support/AppDriver.h"

#include <QJsonArray>
#include <QTest>

using Reply = ScriptedHost::Reply;
using Request = ScriptedHost::Request;
using Variables = QMap<QString, QString>;

inline const QString statusUpload = "upload_lesson_ploven";
inline const QString statusDownload = "download_lesson_ploven";
inline const QString accessUpload = "uploadresult_accessrecord";
inline const QString pointUpload = "uploadresult_appclick";
inline const QString playUpload = "uploadresult_clickdetail";
inline const QString planUpload = "uploadresult_teaching";
inline const QString rankingList = "get_appclick_result";

inline const QString menu = "menuMC/scrollMenu/";
inline const QString rankingButton = "standing/standing_button";

// A light has its marked state on frame 2.
inline bool isLit(const AppDriver& app, const QString& light)
{
    return app.frame(menu + light) == 2;
}

inline void addStatus(Sandbox& app, const QString& light, const QString& classId, const QString& status)
{
    app.execute("INSERT INTO UnlockLesson VALUES (:light, :class, :status)",
                {{":light", light}, {":class", classId}, {":status", status}});
}

inline QStringList classRows(const Sandbox& app)
{
    // Rows with an empty teachingstatus are left out, so only marks that belong to a class remain,
    // in the order they were inserted.
    return app.rows("SELECT * FROM UnlockLesson WHERE teachingstatus <> '' ORDER BY rowid");
}

// The class is a JSON value, so a test can send it as the number 5 or as the string "7".
inline QJsonObject status(const QString& light, const QJsonValue& classId, const QString& value)
{
    return {{"lessonid", light}, {"teachingstatus", classId}, {"lessonstatus", value}};
}

inline Reply statuses(const QJsonArray& items)
{
    return Reply::json({{"mylesson", items}});
}

inline void addPlays(Sandbox& app, int count, const QString& username = teacher.email)
{
    // Numbers the processes from lesson1 up to the count, all with status 0, which means still to
    // be sent. The count must be at least 1, since the first SELECT yields its row in any case.
    app.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
                "INSERT INTO ResultRecord (stagename, timeuse, username, process, location, comid, status) "
                "SELECT 'Literature', 1, :user, 'lesson' || i, '1.5::2.5', '李安 Ann', 0 FROM n",
                {{":count", count}, {":user", username}});
}

/// The plain-text answer that names an upload's rows from `first` on.
inline Reply receipt(const Request& request, qsizetype first = 0)
{
    const QStringList fields = request["action"] == accessUpload ? QStringList{"access_id"}
                               : request["action"] == planUpload ? QStringList{"codes", "plevel", "username"}
                                                                 : QStringList{"id", "username"};
    QStringList items;
    // A list with n separators has n + 1 values, hence the <=. With ids "4|5", user names
    // "ann|ann" and first = 1 the result is "result=5:ann".
    for (qsizetype row = first; row <= request[fields.first()].count('|'); ++row) {
        QStringList item;
        for (const QString& field : fields)
            item.append(request[field].split('|').value(row));
        items.append(item.join(':'));
    }
    return {"result=" + items.join('|').toUtf8()};
}

inline void acceptAll(ScriptedHost& host, const QStringList& actions)
{
    // The receipt is built from each request as it comes, so it names exactly the rows that
    // request carried.
    for (const QString& action : actions)
        host.on(action, [](const Request& request) { return receipt(request); });
}
