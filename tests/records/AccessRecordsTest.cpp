/*
 * Checks the access record that a sign-in opens: its row in UserLoginAccessInfo, the ticks that
 * count it up and its upload at sign-out. The helpers signIn and signOut drive recordlogintime and
 * UserServer without any screen, and the tests advance the clock between them. The record's
 * endtime is a running count and not a time of day: it starts at 1 and grows by one every two
 * hours.
 */
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "tests/records/Teaching.h"
#include "ui/records/recordlogintime.h"

namespace {

void signIn(Sandbox& app)
{
    Config::CurrentUser = UserInfo{.username = teacher.email, .fb_name = teacher.name};
    auto* record = new recordlogintime;
    record->UpdateGeoLocation();
    record->uploadrecordtoserver();
    app.settle();
}

void signOut(Sandbox& app)
{
    (new recordlogintime)->uploadrecordtoserver();
    UserServer().signoutaccount([](int) { UserServer::GetCurrentUserInfo(); });
    app.settle();
}

QStringList records(const Sandbox& app)
{
    return app.rows("SELECT username, starttime, endtime, location, status FROM UserLoginAccessInfo");
}

} // namespace

class AccessRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void aRecordTicksFromSignInAndGoesUpAtSignOut()
    {
        StageDriver app;
        app.host.on("firsttimelaunch", Reply::state(1));
        signIn(app);
        QCOMPARE(records(app), {"Ann Lee|2026-03-05 7:08:09|1|null::null|0"});
        QVERIFY(app.host.requests(accessUpload).isEmpty());
        QCOMPARE(Config::loginaccessUsername, "Ann Lee");
        QCOMPARE(app.rows("SELECT * FROM UserLoginInfo"), {"Ann Lee|1"});
        QCOMPARE(app.devices.locationListeners(), {0});

        // The row was written with null::null, while the upload below carries this position, so
        // the location is read again after the sign-in.
        app.devices.moveTo(1.25, -103.5);
        app.advance(6h);
        // One request at sign-in and one for each tick at 2, 4 and 6 hours; the same ticks bring
        // endtime from 1 to 4.
        QCOMPARE(app.host.requests("firsttimelaunch").size(), 4);
        signOut(app);
        QCOMPARE(app.host.requests(accessUpload).size(), 2);
        for (const Request& request : app.host.requests(accessUpload)) {
            QCOMPARE(request.variables, Variables({{"access_id", "1"},
                                                   {"access_starttime", "2026-03-05 7:08:09"},
                                                   {"access_endtime", "4"},
                                                   {"access_username", "Ann Lee"},
                                                   {"access_location", "1.25::-103.5"},
                                                   {"subject_type", "Phonics"},
                                                   {"action", accessUpload}}));
        }
    }

    void onlyTheNewestObjectTicksAndNotForTheGuest()
    {
        StageDriver app;
        app.devices.hasLocation = false;
        signIn(app);
        QCOMPARE(app.rows("SELECT * FROM UserLoginInfo"), {"Ann Lee|0"});
        signOut(app);
        Config::loginaccessUsername = "DEMO_1500_key";
        app.host.forgetRequests();
        // Long enough for two ticks, yet the guest's name must stay and nothing may be sent.
        app.advance(5h);
        QCOMPARE(Config::loginaccessUsername, "DEMO_1500_key");
        QVERIFY(app.host.requests().isEmpty());

        signIn(app);
        app.advance(4h);
        // One object ticks twice in four hours, from 1 to 3. If the objects of the earlier sign-in
        // and sign-out still ticked, the count would be higher.
        QCOMPARE(records(app), {"Ann Lee|2026-03-05 12:08:09|3|null::null|0"});
    }

    void aSignInAdvancesTheOpenRecordAndTheTableHoldsTen()
    {
        StageDriver app;
        acceptAll(app.host, {accessUpload});
        for (int i = 0; i < 11; ++i) {
            signIn(app);
            // Far less than a tick, so the records keep their first endtime of 1.
            app.advance(1s);
        }
        // The eleventh sign-in pushes out the row with id 1, leaving 2 to 11.
        QCOMPARE(app.rows("SELECT min(id), count(*), min(endtime), max(endtime) FROM UserLoginAccessInfo"),
                 {"2|10|1|1"});
        QCOMPARE(app.rows("SELECT id FROM UserLoginAccessInfo WHERE status = 0"), {"11"});
    }
};

QTEST_MAIN(AccessRecordsTest)
#include "AccessRecordsTest.moc"
