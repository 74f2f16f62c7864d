/*
 * Points the app's directories and service address at a temporary directory and a local scripted
 * host, and drives time by hand. Work is asynchronous, so the methods that move time rely on
 * settle, which turns the event loop until nothing more can end by itself.
 */
#include "tests/support/Sandbox.h"

#include "core/Helper.h"
#include "core/data/Config.h"
#include "platform/PendingWork.h"
#include "platform/device/Directories.h"

#include <QTest>
#include <QThread>

#include <sqlite3.h>

Sandbox::Sandbox()
{
    Directories::setInstall(QCoreApplication::applicationDirPath() + "/..");
    Directories::setDocuments(m_documents.path());
    // Directories come before the copy, as QFile::copy creates none.
    Directories::documents().mkpath("res");
    if (!QFile::copy(Directories::install().filePath(Config::dbPath), databasePath()))
        qFatal("The shipped database has not been built");
    Config::serviceHost = host.address();
    Helper::setSystemDescription({});
    restartProcess();
}

void Sandbox::restartProcess()
{
    for (auto* text :
         {&Config::teacherid, &Config::currentclassid, &Config::LessonCode, &Config::accessLatitude,
          &Config::accessLongitude, &Config::loginaccessUsername, &Config::loginaccessStarttime,
          &Config::swfPath, &Config::menuButtonClick, &Config::bookClick})
        text->reset();
    Config::CurrentUser.reset();
    Config::CurrentSubject.reset();
    Config::CurrentCourse.reset();
    Config::CurrentSyllabus.reset();
    Config::SubjectID = 0;
    Config::picArray.clear();
    // Destroys the previous Http before making the new one.
    m_http.emplace();
}

void Sandbox::settle()
{
    // Further requests queue behind these.
    constexpr int connectionsPerHost = 6;
    const QDeadlineTimer patience(60s);
    while (true) {
        QCoreApplication::processEvents();
        // processEvents alone may leave objects marked by deleteLater alive, so their deletion is
        // forced here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With 3 pending and 2 held, the loop waits for the third. With 9 pending and 6 held it
        // returns, since the other 3 cannot start before a release.
        if (PendingWork::count() <= host.heldCount() || host.heldCount() >= connectionsPerHost)
            return;
        QVERIFY2(!patience.hasExpired(), "A request or a load never ended");
        QThread::usleep(100);
    }
}

void Sandbox::advance(Clock::Duration span)
{
    // Work already under way ends at the present time, before the clock moves.
    settle();
    m_clock.advance(span, [this] { settle(); });
}

void Sandbox::jump(Clock::Duration span)
{
    Clock::advance(span);
    // A zero span still makes one pass in TestClock, which brings animations up to the new time
    // and settles.
    advance({});
}

void Sandbox::execute(const QString& sql, const Sqlite::Parameters& parameters)
{
    QVERIFY2(Sqlite(Config::dbPath).ExecuteSql(sql, parameters), qPrintable(sql));
}

QStringList Sandbox::rows(const QString& sql) const
{
    // Not through Sqlite, whose rows do not keep the order of the columns.
    sqlite3* db = nullptr;
    // Without the create flag, a missing database is an error and not a new, empty file.
    sqlite3_open_v2(qUtf8Printable(databasePath()), &db, SQLITE_OPEN_READWRITE, nullptr);
    QStringList found;
    const auto collect = [](void* into, int count, char** values, char**) {
        QStringList columns;
        for (int i = 0; i < count; ++i)
            columns.append(values[i] ? values[i] : "NULL");
        static_cast<QStringList*>(into)->append(columns.join('|'));
        return 0;
    };
    if (sqlite3_exec(db, qUtf8Printable(sql), collect, &found, nullptr) != SQLITE_OK)
        QTest::qFail(sqlite3_errmsg(db), __FILE__, __LINE__);
    sqlite3_close(db);
    return found;
}

void Sandbox::failWrites(const QString& writes)
{
    // The trigger is named after the writes, so a second call with the same text fails. It is
    // stored in the database and therefore outlasts restartProcess. It fires per row: a statement
    // that touches no row still succeeds.
    execute(QString(R"(CREATE TRIGGER "%1" BEFORE %1 BEGIN SELECT RAISE(ABORT, 'refused by the test'); END)")
                .arg(writes));
}

QString Sandbox::databasePath()
{
    return Directories::documents().filePath(Config::dbPath);
}
