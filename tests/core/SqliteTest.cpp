/*
 * Checks how Sqlite binds values, reports failures and groups statements, by writing through it
 * and reading the device's database back through the Sandbox. Each test declares its Sandbox
 * before the Sqlite, so that the Sqlite is destroyed first.
 */
#include "core/data/Config.h"
#include "platform/device/Directories.h"
#include "tests/support/Sandbox.h"

#include <QTest>

class SqliteTest : public QObject {
    Q_OBJECT

private slots:
    void valuesComeBackAsTheyWentIn()
    {
        Sandbox device;
        Sqlite db(Config::dbPath);
        // The length is given because the bytes hold a zero, at which a plain C string would end.
        const QByteArray picture("\xff\0\x01", 3);
        QVERIFY(db.SavePicture("INSERT INTO AdvertisementBar VALUES (@picture, :link, :time)", "@picture",
                               picture, {{":link", "Zoë'); DROP TABLE class; --"}, {":time", 12.0}}));
        QCOMPARE(db.getPicture("SELECT picture AS value FROM AdvertisementBar"), picture);
        QVERIFY(!db.getPicture("SELECT link AS value FROM AdvertisementBar"));
        QCOMPARE(device.rows("SELECT link, time FROM advertisementbar"), {"Zoë'); DROP TABLE class; --|12"});

        QCOMPARE(db.SelectValue("SELECT count(*) AS value FROM class"), 0);
        // Differs from the query above just in lacking the alias: SelectValue goes by a column
        // named value.
        QVERIFY(!db.SelectValue("SELECT count(*) FROM class").isValid());
        QVERIFY(!db.SelectRow("SELECT * FROM class"));
        // An existing table gives 1 even when it is empty; a name with a second statement behind
        // it gives 0.
        QCOMPARE(QList({db.SelectTable("class"), db.SelectTable("class; DELETE FROM UserInfo")}),
                 QList({1, 0}));
    }

    void aStatementWithAnUnboundParameterFails()
    {
        Sandbox device;
        Sqlite db(Config::dbPath);
        const QString sql = "UPDATE UserInfo SET username = :name, point = :point";
        QVERIFY(db.upDate(sql, {":name", ":point"}, {"Ann", 7}));
        QVERIFY(!db.upDate(sql, {":name", ":point"}, {"Bob"}));
        QVERIFY(!db.ExecuteSql(sql, {{":name", "Bob"}}));
        // SQLite takes an unbound parameter as NULL, so running either short call would have left
        // Bob|NULL here.
        QCOMPARE(device.rows("SELECT username, point FROM UserInfo"), {"Ann|7"});
        QVERIFY(device.log.mentions("upDate to db : [") && device.log.mentions("ExecuteSql : ["));
        QVERIFY(!device.log.mentions("Bob"));
    }

    void aBatchSkipsFailuresAndATransactionDoesNot()
    {
        Sandbox device;
        Sqlite db(Config::dbPath);
        const QStringList statements{"INSERT INTO class (classid) VALUES (1)",
                                     "INSERT INTO nowhere VALUES (2)",
                                     "INSERT INTO class (classid) VALUES (3)"};
        // The lambda ignores what ExecuteSql returns, so the transaction itself has to notice the
        // failed second statement and undo 1 and 3.
        QVERIFY(!db.transaction([&] {
            for (const QString& sql : statements)
                db.ExecuteSql(sql);
        }));
        QCOMPARE(device.rows("SELECT classid FROM class"), {});
        QVERIFY(db.ExecuteSqlArray(statements));
        QCOMPARE(device.rows("SELECT classid FROM class"), QStringList({"1", "3"}));
    }

    void aFullDiskLeavesNoHalfOfATransaction()
    {
        Sandbox device;
        Sqlite db(Config::dbPath);
        // SQLite does not go below the present size, so this stops the file from growing and
        // leaves no room for the large blob.
        db.ExecuteSql("PRAGMA max_page_count = 1");
        QVERIFY(!db.transaction([&] {
            db.ExecuteSql("DELETE FROM UserInfo");
            db.ExecuteSql("INSERT INTO AdvertisementBar (picture) VALUES (zeroblob(1000000))");
            db.ExecuteSql("UPDATE UnlockLesson SET lessonstatus = 'Yes'");
        }));
        // SQLite may roll back by itself when the disk is full, and the UPDATE must not then take
        // effect on its own. UNION merges the equal statuses into one No.
        QCOMPARE(device.rows("SELECT username FROM UserInfo UNION SELECT lessonstatus FROM UnlockLesson"),
                 QStringList({"No", "Press Here"}));
    }

    void withoutTheUsersCopyEverythingFailsQuietly()
    {
        Sandbox device;
        QFile::remove(device.databasePath());
        QVERIFY(Directories::install().exists(Config::dbPath));
        Sqlite db(Config::dbPath);
        QVERIFY(!db.SelectRow("SELECT * FROM UserInfo"));
        QVERIFY(!db.ExecuteSql("DELETE FROM UserInfo"));
        QVERIFY(!db.ExecuteSqlArray({}));
        // SQLite by default creates a missing file when it opens one.
        QVERIFY(!QFile::exists(device.databasePath()));
    }
};

QTEST_MAIN(SqliteTest)
#include "SqliteTest.moc"
