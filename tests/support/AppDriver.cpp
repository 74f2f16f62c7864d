/*
 * Runs the whole app against the sandbox's scripted host and temporary documents directory. The
 * constructor links the shipped expansion file into place; installMovies replaces it with the
 * test's own movies, joined end to end and indexed in the database by offset and size. launch
 * clears the process state and builds a new stage before it shows the app, and start and startAs
 * build on launch.
 */
#include "tests/support/AppDriver.h"

#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "lessons/pack/Bundle.h"
#include "lessons/pack/Install.h"
#include "lessons/tools/Files.h"
#include "platform/device/Directories.h"
#include "platform/movie/Envelope.h"
#include "ui/start/DorvTeachingApp.h"

#include <QJsonArray>
#include <QTest>

QJsonObject Account::signInAnswer() const
{
    QJsonArray myclass;
    for (const auto& [id, classname] : classes)
        myclass.append(QJsonObject{
            {"classid", id}, {"schoolid", 1}, {"classname", classname}, {"teacherid", 1}, {"status", 1}});
    return {{"state", 1},          {"username", email}, {"point", 500},          {"fb_info", ""},
            {"fb_userid", "1"},    {"fb_name", name},   {"userpic", "none.jpg"}, {"logintype", type},
            {"fullid", teacherId}, {"myclass", myclass}};
}

AppDriver::AppDriver(QSize windowSize)
    : StageDriver(windowSize)
{
    // The link cannot be made while its directory is missing.
    QFileInfo(expansionFile()).dir().mkpath(".");
    QFile::link(shippedExpansionFile(Directories::install()), expansionFile());
}

QByteArray AppDriver::movie(const QByteArray& layout, QSize stageSize)
{
    const QByteArray bundle =
        makeBundle({{"main.qml", "import QtQuick; import Phonics.Core; import Phonics.Platform; " + layout},
                    {"zoom2.opus", Files::read(Directories::install().filePath("res/sound/zoom2.opus"))}});
    return Envelope::seal(bundle, stageSize);
}

void AppDriver::installMovies(const QList<std::pair<QString, QByteArray>>& movies)
{
    execute("DELETE FROM LessonFileList");
    QByteArray all;
    for (const auto& [path, bytes] : movies) {
        // The begin value is the total size so far: movies of 10 and 20 bytes get 0 and 10, and
        // the file ends up 30 bytes long.
        execute("INSERT INTO LessonFileList VALUES (:name, :begin, :size)",
                {{":name", path}, {":begin", all.size()}, {":size", bytes.size()}});
        all += bytes;
    }
    // Until now it is a link to the build's own file.
    QFile::remove(expansionFile());
    Files::write(expansionFile(), all);
}

QString AppDriver::expansionFile()
{
    return Directories::documents().filePath(Config::expansionFile());
}

AppDriver& AppDriver::launch()
{
    restartProcess();
    createStage();
    DorvTeachingApp::show();
    settle();
    return *this;
}

AppDriver& AppDriver::start()
{
    launch().jump(5s);
    host.forgetRequests();
    return *this;
}

AppDriver& AppDriver::startAs(const Account& account)
{
    host.on("signin2_new", ScriptedHost::Reply::json(account.signInAnswer()));
    UserServer().signin(account.email, "secret", "individual", [](int state) { QCOMPARE(state, 1); });
    // The scripted answer arrives here, so the callback has checked the state before start resets
    // Config::CurrentUser.
    settle();
    return start();
}
