/*
 * Checks that stored data survives kills and a full disk. This program runs itself a second time
 * as a victim that signs in, marks, records and signs out in a loop, printing a word after each
 * confirmed write; the parent kills it, starts the app on what is left and compares that with the
 * words. The full-disk test makes the same visit in its own process under a file size limit. A
 * word may be printed only once its write is confirmed, since verify() treats it as a promise.
 */
#include "core/data/Config.h"
#include "core/data/Modules.h"
#include "core/data/UserServer.h"
#include "platform/device/Directories.h"
#include "tests/support/AppDriver.h"
#include "ui/menu/scrollMenuMC.h"
#include "ui/records/LessonStatus.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString markedLight = "CL_1B_M6";

/// Every module light of class 7, done.
QByteArray wholeClass()
{
    QJsonArray items;
    for (const QString& light : Modules::lightIds())
        items.append(QJsonObject{{"lessonid", light}, {"teachingstatus", 7}, {"lessonstatus", "Yes"}});
    return QJsonDocument(QJsonObject{{"mylesson", items}}).toJson();
}

/// One visit of a teacher. `tell` hears of each write that was reported done, and of the sign-out beforehand.
void visit(Sandbox& device, const std::function<void(const char*)>& tell)
{
    device.host.on("signin2_new", ScriptedHost::Reply::json(teacher.signInAnswer()));
    UserServer().signin(teacher.email, "secret", "individual", [](int) {});
    device.settle();
    // Under FullDisk the sign-in may not get stored; without a user there is nothing to mark or
    // record.
    if (!UserServer::GetCurrentUserInfo() || !Config::isSignedIn())
        return;
    // Class 5 keeps this mark apart from the merged marks of class 7, so verify() can check each
    // by itself.
    Config::currentclassid = "5";
    if (LessonStatus::store(markedLight, true))
        tell("marked");
    // The rows are counted before and after, and only a real increase is reported as recorded.
    const qsizetype records = Sqlite(Config::dbPath).SelectArray("SELECT id FROM ResultRecord").size();
    scrollMenuMC::sendresult("Literature", 1, "lesson");
    if (Sqlite(Config::dbPath).SelectArray("SELECT id FROM ResultRecord").size() > records)
        tell("recorded");
    LessonStatus::merge(wholeClass());
    // Told before the sign-out begins, because from here on the mark may disappear at any moment.
    tell("leaving");
    UserServer().signoutaccount([](int) {});
}

void say(const char* word)
{
    std::printf("%s\n", word);
    // A pipe is buffered in blocks, so without the flush a kill would swallow words already told.
    std::fflush(stdout);
}

/// The process that gets killed: it makes the first start, or one visit after another, in that directory.
[[noreturn]] void beVictim(const QString& documents)
{
    AppDriver app;
    Directories::setDocuments(documents);
    if (!QFile::exists(app.databasePath())) {
        // On a first start the log line about copying the database serves as the signal, so that
        // the kill falls near the copy.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) {
            if (line == "copy database")
                say("ready");
        });
        app.launch();
    } else {
        say("ready");
    }
    while (true)
        visit(app, say);
}

/// Starts the app on what is left, and checks it against the words that were told.
void verify(AppDriver& app, const QByteArrayList& told, qsizetype recordsBefore)
{
    QCOMPARE(app.start().state(), RootState::Main);
    QCOMPARE(app.rows("PRAGMA integrity_check"), {"ok"});
    const QStringList account =
        app.rows("SELECT username, account_type, (SELECT count(*) FROM class) FROM UserInfo");
    // Nothing in between is allowed: either the signed-out row without classes, or the teacher
    // with all three.
    QVERIFY2(account == QStringList("Press Here|NULL|0")
                 || account == QStringList(teacher.email + "|teacher|3"),
             qPrintable(account.join(' ')));

    // The merge has to be stored as a whole, all 51 lights or none.
    QVERIFY(QList<qsizetype>({0, 51}).contains(
        app.rows("SELECT lessonid FROM UnlockLesson WHERE teachingstatus = '7'").size()));
    // At least, not exactly: a record may have been written just before the kill cut off its word.
    QVERIFY(app.rows("SELECT id FROM ResultRecord").size() >= recordsBefore + told.count("recorded"));
    // Holds only if no sign-out began after the last mark. In ready, marked, leaving, marked the
    // positions are 3 and 2, so the mark must exist; if neither word was told, both are -1 and
    // nothing is checked.
    if (told.lastIndexOf("marked") > told.lastIndexOf("leaving"))
        QCOMPARE(app.rows("SELECT lessonid FROM UnlockLesson WHERE teachingstatus = '5'"), {markedLight});
}

/// While it exists, no file can be written beyond that many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t room)
    {
        // Ignoring the signal makes an oversized write return an error instead of ending the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit is lowered, as the destructor could not raise a lowered hard limit
        // again without privileges.
        const rlimit limit{room, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

} // namespace

/// PHONICS_KILLS asks for another number of kills.
class CrashTest : public QObject {
    Q_OBJECT

private slots:
    void killedAtAnyMomentItLosesNothingThatWasStored()
    {
        AppDriver app;
        const QTemporaryDir scratch;
        qputenv("TMPDIR", scratch.path().toUtf8());
        const auto restore = qScopeGuard([] { qunsetenv("TMPDIR"); });
        // The fixed seed repeats the same delays, though the exact moment of a kill still varies
        // with the machine.
        QRandomGenerator random(1);
        int interrupted = 0;
        for (int kill = 0; kill < qEnvironmentVariable("PHONICS_KILLS", "200").toInt(); ++kill) {
            // Kills 0, 5, 10 and so on hit a first start, 40 of the default 200.
            const bool firstStart = kill % 5 == 0;
            if (firstStart)
                QFile::remove(app.databasePath());
            const qsizetype records = firstStart ? 0 : app.rows("SELECT id FROM ResultRecord").size();

            QProcess victim;
            victim.start(QCoreApplication::applicationFilePath(),
                         {"--victim", Directories::documents().path()});
            // Waits for the first word, so the kill never falls before the work has begun.
            QVERIFY2(victim.waitForReadyRead(), victim.readAllStandardError());
            // Up to 2 ms for the short copy, up to 60 ms for the visits.
            QThread::usleep(random.bounded(firstStart ? 2'000 : 60'000));
            victim.kill();
            victim.waitForFinished();
            // Has to be looked at before verify(), which opens the database and lets SQLite roll
            // the journal back.
            interrupted +=
                QFile::exists(app.databasePath() + "-journal") || !QFile::exists(app.databasePath());

            verify(app, victim.readAll().split('\n'), records);
            // A failed check in verify() returns only from verify(), so the loop has to stop
            // itself.
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QString("After kill %1").arg(kill)));
        }
        qInfo("%d kills fell in the middle of a write", interrupted);
    }

    void onAFullDiskItLosesNothingThatWasStored()
    {
        AppDriver app;
        const auto size = rlim_t(QFileInfo(app.databasePath()).size());
        // The limit holds for each file: from no room at all, through part of the database, to its
        // present size, where it cannot grow.
        for (const rlim_t room : {rlim_t(0), rlim_t(6000), rlim_t(20000), size / 2, size - 4096, size}) {
            QByteArrayList told;
            {
                // The inner scope lifts the limit before verify(), which needs room to start the
                // app.
                const FullDisk disk(room);
                app.start();
                visit(app, [&told](const char* word) { told.append(word); });
            }
            verify(app, told, 0);
        }

        QFile::remove(app.databasePath());
        {
            const FullDisk disk(size / 2);
            // Half the size cannot hold a complete copy, so the first start must stay at Start and
            // leave nothing that spoils the next one.
            QCOMPARE(app.start().state(), RootState::Start);
        }
        verify(app, {}, 0);
    }
};

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    // Decided before QTest sees the arguments, as it does not know this one. beVictim() never
    // returns.
    if (QCoreApplication::arguments().value(1) == "--victim")
        beVictim(QCoreApplication::arguments().value(2));
    CrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CrashTest.moc"
