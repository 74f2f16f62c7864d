/*
 * Carries photos between the device and the service host. An upload writes the image to a
 * temporary JPEG, posts it, checks the name that comes back, files that name in the database and
 * in Config, and only then tells the caller and the user service. A download handles one name at a
 * time, each answer starting the next request until the list is empty. Both work through callbacks
 * that run after the call has returned, so what they need is captured by value.
 */
#include "ui/account/PhotoFolder.h"

#include "core/Sqlite.h"
#include "core/Wire.h"
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "platform/device/Directories.h"
#include "platform/net/Http.h"
#include "platform/stage/Clock.h"

#include <QSaveFile>
#include <QTemporaryDir>

namespace {

constexpr int jpegQuality = 90;

// Nothing is padded: in March, on day 5 at 14:07:09, the year is followed by "251479", that is 2,
// 5, 14, 7 and 9.
QString fileNameForNow()
{
    const QDateTime now = Clock::now();
    // The month counts from 0 in these names.
    return QString("IMG%1%2%3.jpg")
        .arg(now.toString("yyyy"), QString::number(now.date().month() - 1), now.toString("dHms"));
}

/// The name under which the page stored the photo, if it did.
std::optional<QString> storedName(const Http::Answer& answer)
{
    const QJsonObject members = Wire::jsonObject(answer);
    const QJsonValue name = members["picturename"];
    // The service says "true" as a string; a JSON boolean would not pass.
    if (members["success"] != "true" || !name.isString())
        return std::nullopt;
    const QString text = name.toString();
    // An empty name is accepted as an answer. Any other must be a plain file name, without a path.
    return text.isEmpty() || Directories::isPlainFileName(text) ? std::optional(text) : std::nullopt;
}

/// False when the photo's owner is no longer the device's user.
bool fileWithAccount(const QString& username, const QString& name)
{
    Sqlite db(Config::dbPath);
    const Sqlite::Parameters photo{{":user", username}, {":name", name}};
    // The null check comes first, as the user may have signed out while the photo was under way.
    if (!Config::CurrentUser || Config::CurrentUser->username != username
        || !db.SelectRow("SELECT id FROM UserInfo WHERE username = :user", photo))
        return false;
    db.ExecuteSql("UPDATE UserInfo SET userpic = :name", photo);
    Config::CurrentUser->userpic = name;
    return true;
}

bool save(const QString& name, const QByteArray& bytes)
{
    // QSaveFile replaces the target only on commit(), so a failed or short write leaves an
    // existing photo intact.
    QSaveFile file(Directories::privateStorage().filePath(name));
    return file.open(QFile::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

void PhotoFolder::upload(const QImage& photo, std::function<void(const QString&)> stored)
{
    if (!Config::CurrentUser)
        return;
    // Shared because std::function needs a copyable callback and QTemporaryDir cannot be copied.
    // The callback's copy keeps the directory alive until the answer.
    const auto folder = std::make_shared<QTemporaryDir>(Directories::temporary().filePath("photo"));
    const auto answered = [folder, username = Config::CurrentUser->username,
                           stored = std::move(stored)](const Http::Answer& answer) {
        // The temporary copy goes whether or not the upload succeeded.
        folder->remove();
        const std::optional<QString> name = storedName(answer);
        if (!name || !fileWithAccount(username, *name))
            return;
        stored(*name);
        // The outcome is only logged; a failed report does not undo the filing.
        UserServer().update_picture(username, *name, [](int state) {
            qDebug("The new photo %s",
                   state == ServiceState::Success ? "was reported" : "could not be reported");
        });
    };
    const QString path = folder->filePath(fileNameForNow());
    if (!folder->isValid() || !photo.save(path, "JPEG", jpegQuality)
        || !Http::upload(Config::serviceHost + "/userphoto/save.asp", "Filedata", path, "image/jpeg",
                         answered))
        qDebug("The photo's upload cannot be started");
}

void PhotoFolder::download(QStringList names, std::function<void()> done)
{
    // Leaves only names that have a URL, which the dereference below relies on. If none remain,
    // `done` runs at once, within this call.
    names.removeIf([](const QString& name) { return !Config::photoURL(name); });
    if (names.isEmpty())
        return done();
    const QString name = names.takeFirst();
    // The capture holds the list without the name just taken, so each round is shorter and the
    // recursion ends.
    Http::get(*Config::photoURL(name), [name, names, done = std::move(done)](const Http::Answer& bytes) {
        if (bytes && !save(name, *bytes))
            qDebug("The photo %s cannot be written", qPrintable(name));
        else
            download(names, done);
    });
}
