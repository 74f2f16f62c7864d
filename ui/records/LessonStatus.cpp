#include "ui/records/LessonStatus.h"

#include "core/Wire.h"
#include "core/data/Config.h"
#include "ui/records/InTurn.h"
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

/// The marks that a user made on this device and that the service has not acknowledged. They outlive a
/// sign-out, so that they go up at that user's next sign-in here.
Sqlite& withPending(Sqlite& db)
{
    db.ExecuteSql(
        "CREATE TABLE IF NOT EXISTS PendingLesson (username TEXT, lessonid TEXT, teachingstatus TEXT, "
        "lessonstatus TEXT, UNIQUE (username, lessonid, teachingstatus))");
    return db;
}

const QString pendingRows =
    "SELECT lessonid AS id, lessonstatus AS process, teachingstatus FROM PendingLesson "
    "WHERE username = :user";

/// The status exchanges go one at a time. An upload that overtook an earlier one would be undone by it at the
/// service, and the receipt of the later one would settle a mark that the service no longer holds; a download
/// that crossed an upload could bring back what the upload replaces.
InTurn& exchanges()
{
    static InTurn queue;
    return queue;
}

/// Runs the exchange in its turn if the user who asked for it is still signed in then; `done` either way.
void inTurn(const QString& key, const QString& username, std::function<void(InTurn::Done)> exchange)
{
    exchanges().push(key, [username, exchange = std::move(exchange)](InTurn::Done done) {
        if (user().username == username)
            exchange(std::move(done));
        else
            done();
    });
}

bool upload(const QString& stagename, QList<Sqlite::Row> rows, Upload::Callback finished)
{
    for (Sqlite::Row& row : rows) {
        row["username"] = user().username;
        row["classid"] = Wire::decimal(Wire::toNumber(row["teachingstatus"].toString()));
    }
    // The service names each mark that it stored. Only the status that went is settled: the light may have
    // been switched again since, and that switch goes in the next turn. A mark that a receipt leaves out is
    // one that the service will never store (its class is gone, it was made without one, or it is malformed);
    // kept, it would go with every upload for ever.
    const QString settle = "DELETE FROM PendingLesson WHERE username = :username AND lessonid = :id "
                           "AND teachingstatus = :teachingstatus AND lessonstatus = :process";
    return Upload{.action = "upload_lesson_ploven",
                  .rows = rows,
                  .lists = {"username", "id", "process", "classid"},
                  .constants = {{"stagename", stagename}},
                  .receipt = {"id", "classid"},
                  .onReceipt = settle,
                  .onRefused = settle}
        .send(std::move(finished));
}

/// Sends the rows, and then calls back whether they were answered; with no rows, at once and false.
void uploadThen(const QString& stagename, const QList<Sqlite::Row>& rows, Upload::Callback finished)
{
    if (!upload(stagename, rows, finished))
        finished(false);
}

QList<Sqlite::Row> pendingOf(const QString& username)
{
    Sqlite db(Config::dbPath);
    return withPending(db).SelectArray(pendingRows, {{":user", username}});
}

QList<Sqlite::Row> selectRows(const QString& condition, const Sqlite::Parameters& parameters = {})
{
    return Sqlite(Config::dbPath)
        .SelectArray("SELECT lessonid AS id, lessonstatus AS process, teachingstatus FROM UnlockLesson"
                         + condition,
                     parameters);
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
    row[":user"] = user().username;
    Sqlite db(Config::dbPath);
    return db.transaction([&] {
        storeClassRow(withPending(db), row);
        db.ExecuteSql(
            "INSERT OR REPLACE INTO PendingLesson (username, lessonid, teachingstatus, lessonstatus) "
            "VALUES (:user, :light, :class, :status)",
            row);
    });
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
    Sqlite::Parameters parameters = inCurrentClass(lightId);
    parameters[":user"] = user().username;
    // A switch that waits for its turn goes with the status that the light has when its turn comes, so one
    // waiting upload of a light stands for every later switch of it.
    const QString key = "light " + lightId + ' ' + parameters[":class"].toString();
    inTurn(key, user().username, [parameters](InTurn::Done done) {
        QList<Sqlite::Row> rows = selectRows(ofLightAndClass, parameters);
        if (rows.isEmpty())
            return done();
        // The marks that earlier switches could not deliver ride along.
        Sqlite db(Config::dbPath);
        rows += withPending(db).SelectArray(
            pendingRows + " AND NOT (lessonid = :light AND teachingstatus = :class)", parameters);
        uploadThen("Phonics", rows, [done](bool) { done(); });
    });
}

bool LessonStatus::uploadClasses(Upload::Callback finished)
{
    static const QString classRows = " WHERE teachingstatus <> ''";
    if (selectRows(classRows).isEmpty())
        return false;
    inTurn({}, user().username, [finished](InTurn::Done done) {
        uploadThen("Science", selectRows(classRows), [finished, done](bool answered) {
            if (finished)
                finished(answered);
            done();
        });
    });
    return true;
}

void LessonStatus::sendPending()
{
    const QString username = user().username;
    inTurn("pending " + username, username, [username](InTurn::Done done) {
        uploadThen("Phonics", pendingOf(username), [done](bool) { done(); });
    });
}

void LessonStatus::resume()
{
    Sqlite db(Config::dbPath);
    db.batch([&] {
        const QList<Sqlite::Row> rows =
            withPending(db).SelectArray(pendingRows, {{":user", user().username}});
        for (const Sqlite::Row& row : rows)
            storeClassRow(
                db, {{":light", row["id"]}, {":class", row["teachingstatus"]}, {":status", row["process"]}});
    });
}

void LessonStatus::download(std::function<void(bool fetched)> finished)
{
    if (!finished)
        finished = [](bool) {};
    const QString username = user().username;
    inTurn({}, username, [username, finished](InTurn::Done done) {
        // The marks go first, or the answer could bring back what they replace.
        uploadThen("Phonics", pendingOf(username), [username, finished, done](bool) {
            Http::post(Config::uploadURL(),
                       {{"username", username}, {"id", "CL_"}, {"action", "download_lesson_ploven"}},
                       [username, finished, done](const Http::Answer& answer) {
                           const bool fetched = answer && user().username == username && merge(*answer);
                           finished(fetched);
                           done();
                       });
        });
    });
}

bool LessonStatus::merge(const QByteArray& answer)
{
    const QJsonValue list = Wire::jsonObject(answer).value("mylesson");
    if (!list.isArray())
        return false;
    const QJsonArray items = list.toArray();
    const UserInfo merging = user();
    const bool byClass = merging.isTeacher();
    // A mark that has not reached the service yet is newer than what the service holds.
    const QString unlessPending =
        "NOT EXISTS (SELECT 1 FROM PendingLesson AS pending WHERE pending.username = :user "
        "AND pending.lessonid = UnlockLesson.lessonid "
        "AND pending.teachingstatus = UnlockLesson.teachingstatus)";
    Sqlite db(Config::dbPath);
    db.batch([&] {
        withPending(db);
        for (const QJsonValue item : items) {
            const auto light = Wire::toText(item["lessonid"].toVariant());
            const auto classId = Wire::toText(item["teachingstatus"].toVariant());
            const auto status = Wire::toText(item["lessonstatus"].toVariant());
            if (!light || !classId || !status)
                continue;
            const Sqlite::Parameters row{
                {":light", *light}, {":class", *classId}, {":status", *status}, {":user", merging.username}};
            if (!byClass)
                db.ExecuteSql("UPDATE UnlockLesson SET lessonstatus = :status WHERE lessonid = :light AND "
                                  + unlessPending,
                              row);
            else if (!db.SelectRow("SELECT 1 FROM PendingLesson WHERE username = :user AND lessonid = :light "
                                   "AND teachingstatus = :class",
                                   row))
                storeClassRow(db, row);
        }
    });
    return true;
}
