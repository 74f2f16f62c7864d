#include "ui/records/LessonStatus.h"

#include "core/Wire.h"
#include "core/data/Config.h"
#include "ui/records/lightmv.h"

#include <QJsonArray>

namespace {

constexpr auto yes = "Yes";
constexpr auto no = "No";

const QString ofLightAndClass = " WHERE lessonid = :light AND teachingstatus = :class";

UserInfo user()
{
    return Config::CurrentUser.value_or(UserInfo());
}

Sqlite::Parameters inCurrentClass(const QString& lightId)
{
    return {{":light", lightId}, {":class", Wire::text(Config::currentclassid)}};
}

bool storeClassRow(Sqlite& db, const Sqlite::Parameters& row)
{
    static const QString select = "SELECT 1 FROM UnlockLesson" + ofLightAndClass;
    static const QString update = "UPDATE UnlockLesson SET lessonstatus = :status" + ofLightAndClass;
    static const QString insert =
        "INSERT INTO UnlockLesson (lessonid, teachingstatus, lessonstatus) VALUES (:light, :class, :status)";
    return db.ExecuteSql(db.SelectRow(select, row) ? update : insert, row);
}

bool upload(const QString& stagename, const QString& condition, const Sqlite::Parameters& parameters = {},
            Upload::Callback finished = {})
{
    QList<Sqlite::Row> rows =
        Sqlite(Config::dbPath)
            .SelectArray("SELECT lessonid AS id, lessonstatus AS process, teachingstatus FROM UnlockLesson"
                             + condition,
                         parameters);
    for (Sqlite::Row& row : rows) {
        row["username"] = user().username;
        row["classid"] = Wire::decimal(Wire::toNumber(row["teachingstatus"].toString()));
    }
    return Upload{.action = "upload_lesson_ploven",
                  .rows = rows,
                  .lists = {"username", "id", "process", "classid"},
                  .constants = {{"stagename", stagename}}}
        .send(std::move(finished));
}

} // namespace

bool LessonStatus::isDone(Sqlite& db, const QString& lightId)
{
    return db.SelectValue("SELECT lessonstatus AS value FROM UnlockLesson" + ofLightAndClass,
                          inCurrentClass(lightId))
           == yes;
}

bool LessonStatus::store(const QString& lightId, bool done)
{
    Sqlite::Parameters row = inCurrentClass(lightId);
    row[":status"] = done ? yes : no;
    Sqlite db(Config::dbPath);
    return storeClassRow(db, row);
}

bool LessonStatus::paint(const Clip& parent, const QStringList& lightIds)
{
    Sqlite::Parameters parameters;
    for (const QString& id : lightIds)
        parameters.insert(QString(":light%1").arg(parameters.size()), id);
    QString sql = "SELECT lessonid, lessonstatus FROM UnlockLesson WHERE lessonid IN ("
                  + parameters.keys().join(',') + ')';
    if (user().isTeacher()) {
        sql += " AND teachingstatus = :class";
        parameters.insert(":class", Wire::text(Config::currentclassid));
    }

    const QList<Sqlite::Row> rows = Sqlite(Config::dbPath).SelectArray(sql, parameters);
    for (const Sqlite::Row& row : rows) {
        if (auto* light = parent.child<lightmv>(row["lessonid"].toString()))
            light->showDone(row["lessonstatus"] == yes);
    }
    return !rows.isEmpty();
}

void LessonStatus::uploadLight(const QString& lightId)
{
    upload("Phonics", ofLightAndClass, inCurrentClass(lightId));
}

bool LessonStatus::uploadClasses(Upload::Callback finished)
{
    return upload("Science", " WHERE teachingstatus <> ''", {}, std::move(finished));
}

void LessonStatus::download(std::function<void()> finished)
{
    const QString username = user().username;
    Http::post(Config::uploadURL(),
               {{"username", username}, {"id", "CL_"}, {"action", "download_lesson_ploven"}},
               [username, finished = std::move(finished)](const Http::Answer& answer) {
                   if (answer && user().username == username)
                       merge(*answer);
                   if (finished)
                       finished();
               });
}

void LessonStatus::merge(const QByteArray& answer)
{
    const QJsonArray items = Wire::jsonObject(answer).value("mylesson").toArray();
    const bool byClass = user().isTeacher();
    Sqlite db(Config::dbPath);
    db.batch([&] {
        for (const QJsonValue item : items) {
            const auto light = Wire::toText(item["lessonid"].toVariant());
            const auto classId = Wire::toText(item["teachingstatus"].toVariant());
            const auto status = Wire::toText(item["lessonstatus"].toVariant());
            if (!light || !classId || !status)
                continue;
            const Sqlite::Parameters row{{":light", *light}, {":class", *classId}, {":status", *status}};
            if (byClass)
                storeClassRow(db, row);
            else
                db.ExecuteSql("UPDATE UnlockLesson SET lessonstatus = :status WHERE lessonid = :light", row);
        }
    });
}
