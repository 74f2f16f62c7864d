/*
 * Drives UserServer against a scripted host, then checks the requests it sent, the states it
 * reported and the rows it left in the device's database. init() and cleanup() give each test, and
 * each row of a data-driven one, a Sandbox of its own. Answers arrive through callbacks, so
 * settle() has to run between a request and any look at its outcome.
 */
#include "core/data/UserServer.h"

#include "core/data/Config.h"
#include "tests/support/Sandbox.h"

#include <QTest>

using Reply = ScriptedHost::Reply;
// QTest needs the metatype to carry a Reply in a data column.
Q_DECLARE_METATYPE(Reply)

namespace {

// Mixes the forms that have to be coped with: both kinds of percent escape beside a bare % in
// fb_info, ids as numbers and as strings, and class 5 and lesson 4 listed twice.
const QByteArray teacherAnswer =
    R"({"state": "1", "username": "ann@x.example", "point": 250, "fb_info": "Zo%EB %u674E 5%",
    "fb_userid": 8, "fb_name": "Ann", "userpic": "a.jpg", "logintype": "teacher", "fullid": "annlee",
    "myclass": [{"classid": 5, "classname": "Old"}, {"classid": 7, "classname": "Bluebell"}, {"classid": "5", "classname": "Sunflower"}],
    "mystudent": [{"userId": 3, "username": "tom", "classid": 5, "stustatus": 1, "userphoto": "t.jpg"}],
    "arr_lesson": [{"username": "tom", "lessonid": 4}, {"username": "tom", "lessonid": "4"}]})";

const QString selectUser = "SELECT username, point, sub_point, fb_info, fb_name, account_type, teacher_id, "
                           "studenttype FROM UserInfo";

} // namespace

class UserServerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_device.emplace(); }
    void cleanup() { m_device.reset(); }

    void aRequestCarriesAllVariablesInTheServicesForm()
    {
        // The key comes back as accessusername at the end of the request below, so it has to be
        // recorded before the signup.
        UserServer().RecordFirstLauch("DEMO_1500_02:00", 1);
        UserServer().signup("p&ss w%+", "a+b@x.example", "Ann Lee", "Zoë李", std::nullopt, "teacher", "t 1",
                            [](int) {});
        m_device->settle();
        // The names are escaped twice and the rest once: ë becomes %EB and then %25EB, while the &
        // of the password becomes just %26. Variables without a value go out as null, or as NaN
        // for classid.
        QCOMPARE(
            m_device->host.lastRequest().target,
            "/DorvSelf/newUserInfo2.asp?mypackage=Phonics&password=p%26ss%20w%25%2B&email=a%2Bb%40x.example"
            "&username=a%2Bb%40x.example&firstname=Ann%2520Lee&lastname=Zo%25EB%25u674E&statusok=null"
            "&reg_type=teacher&classname=null&tea_email=null&classid=NaN&picname=null&listclassid=null"
            "&teacherid=t%201&sc_email=null&sc_telno=null&sc_wechat=null&sc_whatsapp=null&sc_problem=null"
            "&sc_comment=null&action=signup_new&accessusername=DEMO_1500_02%253A00");
        // The host has no reply set for this request. The failure is logged, but without the
        // query, which holds the password.
        QVERIFY(m_device->log.mentions("no answer") && !m_device->log.mentions("password"));

        // The class id is converted as JavaScript's Number() would do it: empty text is 0, and
        // text that is no number is NaN.
        for (const auto& [text, sent] : {std::pair{"12", "12"}, {"", "0"}, {"x", "NaN"}}) {
            UserServer().updatestudentclass("e", text, [](int) {});
            m_device->settle();
            QCOMPARE(m_device->host.lastRequest()["classid"], sent);
        }
    }

    void onlySuccessBringsTheEmailAndASearchItsWholeAnswer()
    {
        m_device->host.on("forgetpassword", {R"({"state": -1, "email": "a"})"});
        m_device->host.on("resend_verify", {R"({"state": 1, "email": "a"})"});
        m_device->host.on("searchschoolclass", {R"({"state": -4})"});
        QStringList got;
        const auto note = [&](int state, const std::optional<QString>& email) {
            got.append(QString::number(state) + email.value_or(""));
        };
        UserServer().forgetpassword("a", note);
        UserServer().resend_verify("a", note);
        UserServer().searchschoolclass(
            "t", [&](const std::optional<QString>& answer) { got.append(answer.value()); });
        m_device->settle();
        // The three answers may come in any order. In the sorted list, -1 stands alone because the
        // email of a refused request is dropped.
        got.sort();
        QCOMPARE(got, QStringList({"-1", "1a", R"({"state": -4})"}));
    }

    void aSignInStoresTheAccount()
    {
        // A login record made before anyone signed in has the text null as its user; the sign-in
        // must put the name Ann there.
        m_device->execute("INSERT INTO UserLoginAccessInfo (username) VALUES ('null')");
        QCOMPARE(signIn({teacherAnswer}), 1);
        QCOMPARE(m_device->rows(selectUser),
                 {"ann@x.example|250|NULL|Zoë 李 5%|Ann|teacher|annlee|individual"});
        // Class 5 is sent first as Old and last as Sunflower: the later entry wins and is read
        // back after class 7.
        QCOMPARE(m_device->rows("SELECT classid, classname FROM class"),
                 QStringList({"7|Bluebell", "5|Sunflower"}));
        // The join pairs every student with every lesson, so a single row also proves that lesson
        // 4 and "4" were stored once.
        QCOMPARE(m_device->rows("SELECT * FROM student, ArrangeLesson"), {"3|tom|NULL|5|1|t.jpg|tom|4"});
        QCOMPARE(m_device->rows("SELECT username FROM UserLoginAccessInfo"), {"Ann"});

        // The answer still lists classes, but for a student none are stored, and those of the
        // teacher before are gone.
        QCOMPARE(signIn({QByteArray(teacherAnswer).replace("teacher", "student").replace("ann@", "bo@")}), 1);
        QCOMPARE(m_device->rows("SELECT username FROM UserInfo UNION ALL SELECT classname FROM class"),
                 {"bo@x.example"});
    }

    void aSignInCompletesARegistrationsRowAndKeepsItsPoints()
    {
        m_device->host.on("signup_new", {QByteArray(teacherAnswer).replace("250", "900")});
        UserServer().signup("p", "e", "f", "l", "", "teacher", "t", [](int) {});
        m_device->settle();
        QCOMPARE(m_device->rows(selectUser), {"ann@x.example|900|NULL|NULL|Ann|NULL|NULL|NULL"});
        // Points can be used only once the current user is loaded.
        UserServer::GetCurrentUserInfo();
        UserServer().subUserPoint();
        QCOMPARE(signIn({teacherAnswer}), 1);
        // The answer says 250 points, but the 900 and the one used point stay; only the columns
        // that the registration left NULL are filled.
        QCOMPARE(m_device->rows(selectUser), {"ann@x.example|900|1|Zoë 李 5%|Ann|teacher|annlee|individual"});
    }

    void aFailedSignInChangesNothing_data()
    {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("state");
        // A refusal passes on the host's own state; every other failure is reported as -301.
        QTest::newRow("refused") << Reply::state(-102) << -102;
        QTest::newRow("error status") << Reply{teacherAnswer, 500} << -301;
        QTest::newRow("lost") << Reply::loss() << -301;
        QTest::newRow("not JSON") << Reply{"<html>"} << -301;
        QTest::newRow("no state") << Reply{R"({"username": "ann"})"} << -301;
        QTest::newRow("no user") << Reply::state(1) << -301;
        QTest::newRow("cannot be stored") << Reply{teacherAnswer} << -301;
    }

    void aFailedSignInChangesNothing()
    {
        QFETCH(Reply, reply);
        // A sign-in that succeeds replaces the classes, so this row shows whether a failed one had
        // begun to.
        m_device->execute("INSERT INTO class (classname) VALUES ('Kept')");
        // The reply of this case is good; the failure comes from the database. Comparing with a
        // QByteArray compares the text, not the pointers.
        if (QTest::currentDataTag() == QByteArray("cannot be stored"))
            m_device->failWrites("INSERT ON UserInfo");
        QTEST(signIn(reply), "state");
        QCOMPARE(m_device->rows("SELECT username, classname FROM UserInfo, class"), {"Press Here|Kept"});
    }

    void aSignOutIsWholeOrNothing()
    {
        signIn({.body = teacherAnswer, .headers = "Set-Cookie: session=s; Path=/\r\n"});
        m_device->execute("UPDATE UnlockLesson SET lessonstatus = 'Yes'");
        // One status beyond the standard 488, so that the counts below tell whether the class's
        // own rows were removed.
        m_device->execute("INSERT INTO UnlockLesson VALUES ('CL_1B_M6', '5', 'Yes')");
        m_device->execute("INSERT INTO ResultRecord (process) VALUES ('kept')");
        const QString summary =
            "SELECT id, username, point, (SELECT count(*) FROM class), (SELECT count(*) FROM ResultRecord), "
            "(SELECT count(*) || group_concat(DISTINCT lessonstatus) FROM UnlockLesson) FROM UserInfo";
        QList<int> states;

        // Makes the sign-out fail where it stores the guest's row, so that whatever it had already
        // deleted must come back, and the cookie must stay.
        m_device->failWrites("INSERT ON UserInfo");
        UserServer().signoutaccount([&](int state) { states.append(state); });
        QCOMPARE(m_device->rows(summary), {"2|ann@x.example|250|2|1|489Yes"});
        QCOMPARE(Http::cookiesFor(Config::UserURL()).size(), 1);

        m_device->execute(R"(DROP TRIGGER "INSERT ON UserInfo")");
        UserServer().signoutaccount([&](int state) { states.append(state); });
        // A new guest row with 1000 points, no classes and the 488 lessons locked again; the
        // result record outlives the sign-out.
        QCOMPARE(m_device->rows(summary), {"3|Press Here|1000|0|1|488No"});
        QCOMPARE(Http::cookiesFor(Config::UserURL()).size(), 0);
        QCOMPARE(states, QList({-301, 1}));
    }

    void pointsAreUsedApartFromThoseGiven()
    {
        UserServer server;
        // Without a loaded user neither call has an effect: a single request is counted below, and
        // it reports one used point, not two.
        server.subUserPoint();
        server.RecordPointUsage();
        QVERIFY(UserServer::GetCurrentUserInfo());
        server.subUserPoint();
        server.addUserPoint100();
        server.addUserPoint500();
        server.addUserPoint1000([&] { server.subUserPoint10(); });
        server.RecordPointUsage();
        m_device->settle();
        // From 1000 points, 1600 are added and 1 and 10 taken off, which gives 2589. The request
        // reports the single point apart, as kxsubpoint, so its kxpoint is 2590.
        QCOMPARE(Config::CurrentUser->point, 2589);
        QCOMPARE(m_device->host.requests().size(), 1);
        QCOMPARE(
            m_device->host.lastRequest().target.split('?').last(),
            "mypackage=Bahasa%20Malaysia&username=Press%20Here&action=recordpoint&kxpoint=2590&kxsubpoint=1");
    }

    void aReportedFirstLaunchStaysReported()
    {
        // The last 0 must neither reset the stored 1 nor add a second row.
        for (const int status : {0, 1, 0})
            UserServer().RecordFirstLauch("key", status);
        QCOMPARE(m_device->rows("SELECT * FROM UserLoginInfo"), {"key|1"});
    }

private:
    // Returns the state that the sign-in reported, or 0, which no test expects, unless the
    // callback ran exactly once.
    int signIn(const Reply& reply)
    {
        QList<int> states;
        m_device->host.on("signin2_new", reply);
        UserServer().signin("ann@x.example", "secret", "individual",
                            [&](int state) { states.append(state); });
        m_device->settle();
        return states.size() == 1 ? states.first() : 0;
    }

    std::optional<Sandbox> m_device;
};

QTEST_MAIN(UserServerTest)
#include "UserServerTest.moc"
