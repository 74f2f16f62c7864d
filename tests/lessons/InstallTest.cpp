/*
 * Tests that installing or updating a course keeps the user's data and survives being cut short at
 * any point. One class builds a small installation, another the documents of someone who has used
 * it, and the tests install a newer version over those documents. The movie's place in the
 * expansion file differs between versions, so an index and a file that do not belong together show
 * up as a wrong movie.
 */
#include "lessons/pack/Install.h"
#include "core/data/Config.h"
#include "lessons/pack/Database.h"
#include "lessons/pack/ShippedDatabase.h"
#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"
#include "tests/lessons/FailingDisk.h"

#include <QTemporaryDir>
#include <QTest>

using FailingDisk::Fault;
using FailingDisk::Outcome;

namespace {

/// An installation with one movie, which lies after some padding.
class Installation : public QTemporaryDir {
public:
    // The padding sets where the movie begins and the title marks the database, so either can
    // differ between two installations. A padding of 10 gives "..........movie" with an index
    // entry that begins at 10 and has size 5.
    Installation(int padding, const QString& bookTitle)
    {
        const QByteArray schema = Files::read(qEnvironmentVariable("PHONICS_SOURCE_DIR") + "/res/schema.sql");
        Files::write(shippedExpansionFile(path()), QByteArray(padding, '.') + "movie");
        Files::write(filePath(Config::dbPath), makeShippedDatabase(schema, {{"lesson/a.swf", padding, 5}}));
        Database(filePath(Config::dbPath)).run("UPDATE TeachingBook SET title = ?", {bookTitle});
    }
};

/// The documents of someone who has used that installation.
class Documents : public QTemporaryDir {
public:
    explicit Documents(const Installation& installation)
    {
        // Installs before any database exists and then copies it, since a first install leaves
        // that to the app. The values written next are the ones that userDataIsIntact() looks for.
        installCourse(installation.path(), path());
        Files::write(filePath(Config::dbPath), Files::read(installation.filePath(Config::dbPath)));
        Database(filePath(Config::dbPath))
            .runScript("UPDATE UserInfo SET point = 77; UPDATE UnlockLesson SET lessonstatus = 'Yes';"
                       "INSERT INTO ResultRecord (process) VALUES ('a')");
    }

    qint64 number(const QString& query) const { return Database(filePath(Config::dbPath)).run(query); }
    bool hasBooks(const QString& title) const
    {
        // The minimum is 1 only if each book has the title, so a half-finished update does not
        // pass.
        return Database(filePath(Config::dbPath)).run("SELECT min(title = ?) FROM TeachingBook", {title});
    }

    bool userDataIsIntact() const
    {
        return number("SELECT integrity_check = 'ok' FROM pragma_integrity_check")
               && number("SELECT point FROM UserInfo") == 77
               && number("SELECT count(*) FROM ResultRecord") == 1
               && number("SELECT min(lessonstatus = 'Yes') FROM UnlockLesson");
    }

    bool hasExpansionFile() const { return QFile::exists(filePath(Config::expansionFile())); }
    /// What the player would read.
    QByteArray movie() const
    {
        // Takes the place from the documents' own database. The old index on the new file would
        // read five dots from position 10, and the new index on the old file would read nothing.
        return Files::read(filePath(Config::expansionFile()))
            .mid(number("SELECT begin FROM LessonFileList"), number("SELECT size FROM LessonFileList"));
    }
    // Lists what an update left in the folder of the expansion file, such as a partly written
    // copy.
    QStringList filesBesideIt() const
    {
        const QFileInfo file(filePath(Config::expansionFile()));
        QStringList names = file.dir().entryList(QDir::Files);
        names.removeOne(file.fileName());
        return names;
    }
};

} // namespace

class InstallTest : public QObject {
    Q_OBJECT

    const Installation m_old{10, "Old"};
    // The far larger padding moves the movie from 10 to 40000, so the two versions need different
    // indexes.
    const Installation m_new{40'000, "New"};

private slots:
    void aFirstInstallLeavesTheDatabaseToTheApp()
    {
        const QTemporaryDir home;
        // None of these folders exist yet, so the install has to create them.
        const QDir documents(home.filePath("not/yet/there"));
        QVERIFY(installCourse(m_new.path(), documents));
        QCOMPARE(Files::read(documents.filePath("Android/obb/" + Config::packageId + "/main.29000000."
                                                + Config::packageId + ".obb")),
                 Files::read(shippedExpansionFile(m_new.path())));
        QVERIFY(!documents.exists(Config::dbPath));
    }

    void anUpdateKeepsTheUsersDataAndHappensOnce()
    {
        // Has the same padding as the old installation and so the same expansion file. Only the
        // database differs, and that alone must be enough to cause an update.
        const Installation retitled(10, "New");
        for (const Installation* update : {&m_new, &retitled}) {
            const Documents documents(m_old);
            QVERIFY(installCourse(update->path(), documents.path()));
            QCOMPARE(documents.movie(), "movie");
            QVERIFY(documents.hasBooks("New"));
            QVERIFY(documents.userDataIsIntact());

            const QByteArray database = Files::read(documents.filePath(Config::dbPath));
            // A second run must report that there was nothing to do and leave the database the
            // same to the byte.
            QVERIFY(!installCourse(update->path(), documents.path()));
            QVERIFY(Files::holds(documents.filePath(Config::dbPath), database));
        }
    }

    void aDamagedDatabaseIsReportedAndNothingChanges()
    {
        const Documents documents(m_old);
        // These bytes are no SQLite database, so the update has to give up before it replaces the
        // expansion file.
        Files::write(documents.filePath(Config::dbPath), QByteArray(5000, 'x'));
        QVERIFY_THROWS_EXCEPTION(Failure, installCourse(m_new.path(), documents.path()));
        QVERIFY(Files::holds(documents.filePath(Config::expansionFile()), "..........movie"));
        QCOMPARE(documents.filesBesideIt(), QStringList());
    }

    void anUpdateMayFailAtAnyMoment_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("killed") << Fault::Killed;
        QTest::newRow("disk full") << Fault::DiskFull;
    }

    void anUpdateMayFailAtAnyMoment()
    {
        QFETCH(Fault, fault);
        QSet<bool> indexesLeft;
        // Strikes after 0 changes, then after 1, and so on, with new documents each time. The loop
        // ends once the allowance covers the whole update and the fault no longer strikes.
        for (int changes = 0;; ++changes) {
            const Documents documents(m_old);
            const auto update = [&] { installCourse(m_new.path(), documents.path()); };
            const Outcome outcome = FailingDisk::run(fault, changes, update);
            if (outcome == Outcome::Untroubled)
                break;

            const QByteArray moment = "after " + QByteArray::number(changes) + " changes";
            // The old movie begins at 10 and the new one at 40000, so this tells whether the new
            // index was committed.
            const bool newIndex = documents.number("SELECT begin > 10 FROM LessonFileList");
            indexesLeft.insert(newIndex);
            QVERIFY2(documents.userDataIsIntact(), moment);
            // Titles and index must change together: a new index with old titles would mean that
            // half an update was committed.
            QVERIFY2(documents.hasBooks(newIndex ? "New" : "Old"), moment);
            // After an interruption the expansion file may be missing, but one that is there must
            // fit the index.
            QVERIFY2(!documents.hasExpansionFile() || documents.movie() == "movie", moment);
            // The fault struck and yet the update reported no error, so its work must be complete.
            if (outcome == Outcome::SucceededAnyway)
                QVERIFY2(newIndex && documents.hasExpansionFile(), moment);

            // Runs again in this process, without a fault. It must finish from whatever state was
            // left and clear away stray files.
            update();
            QVERIFY2(documents.movie() == "movie" && documents.hasBooks("New"), moment);
            QVERIFY2(documents.userDataIsIntact() && documents.filesBesideIt().isEmpty(), moment);
        }
        QVERIFY2(indexesLeft.size() == 2, "The faults must strike both before and after the commit");
    }
};

QTEST_GUILESS_MAIN(InstallTest)
#include "InstallTest.moc"
