#include "tests/service/School.h"

#include <QFile>
#include <QNetworkCookie>
#include <QTest>

class ServiceAccountsTest : public QObject {
    Q_OBJECT

private slots:
    void teacherAndPupilRegisterLinkAndSignIn()
    {
        ServiceProcess service;
        QVERIFY(service.start());
        Device teacher(service), pupil(service);
        const QString name = "Zoë O'Neil 李 🦉 100%";

        QCOMPARE(teacher.signUp("Ann+1@School.example ", "Ann Lee", "annlee").state(), 0);
        const Variables classes{{"email", "Ann+1@School.example "}, {"classname", "Wrens::::A&B=C::Moles::"}};
        QCOMPARE(teacher.user("signup_class", classes).state(), 1);
        QCOMPARE(teacher.user("signup_class", classes).state(), 1);

        QCOMPARE(pupil.signUp("zoe@home.example", name).state(), 0);
        QCOMPARE(pupil.user("searchschoolclass", {{"teacherid", "Teacher ID"}}).state(), -1);
        const Answer found = pupil.user("searchschoolclass", {{"teacherid", "AnnLee "}});
        QCOMPARE(found.state(), 1);
        QCOMPARE(column(found["myclass"], "classname"), QStringList({"Wrens", "A&B=C", "Moles"}));
        const QStringList ids = column(found["myclass"], "classid");

        const auto link = [&](const QString& id) {
            return pupil.user("updatestudentclass", {{"email", "zoe@home.example"}, {"classid", id}}).state();
        };
        QCOMPARE(link("0"), 1);
        QCOMPARE(link("1"), -1);
        QCOMPARE(pupil.signIn("zoe@home.example")["fullid"], "");
        QCOMPARE(link(ids[1]), 1);

        const Answer zoe = pupil.signIn("zoe@home.example");
        QCOMPARE(zoe.state(), 1);
        QCOMPARE(zoe["fb_name"], name);
        QCOMPARE(zoe["logintype"], "student");
        QCOMPARE(zoe["fullid"], "annlee");
        QCOMPARE(zoe["mystudent"], QJsonArray());

        const Answer ann = teacher.signIn("ANN+1@school.example");
        QCOMPARE(ann["username"], "ann+1@school.example");
        QCOMPARE(ann["logintype"], "teacher");
        QCOMPARE(ann["fullid"], "annlee");
        QCOMPARE(ann["point"], 1000);
        QCOMPARE(ann["userpic"], "none.jpg");
        QCOMPARE(column(ann["myclass"], "classid"), ids);
        QCOMPARE(column(ann["mystudent"], "username"), {name});
        QCOMPARE(column(ann["mystudent"], "classid"), {ids[1]});
    }

    void takenNames()
    {
        School school;
        Device& late = school.guest;
        const Answer taken = late.signUp("ANN@school.example", "Not Ann");
        QCOMPARE(taken.state(), -201);
        QCOMPARE(taken.cookie, "");
        for (const char* email :
             {"word", "Press Here", "a|b@home.example", "a@b.example\r\nBcc: c@d.example"})
            QCOMPARE(late.signUp(email, "No One").state(), -202);

        QCOMPARE(late.signUp("ann@other.example", "Ann Other", "Ann").state(), 0);
        QCOMPARE(late.signIn("ann@other.example")["fullid"], "Ann2");
        QCOMPARE(column(late.user("searchschoolclass", {{"teacherid", "ann"}})["myclass"], "classname"),
                 QStringList({"Owls", "Bees"}));
    }

    void registrationCookieAllowsOnlyItsOwnLastPage()
    {
        School school;
        Device& eve = school.guest;
        const auto link = [&](Device& device, const QString& email) {
            return device.user("updatestudentclass", {{"email", email}, {"classid", school.cats}}).state();
        };
        QCOMPARE(link(eve, school.zoe.email), 403);

        eve.signUp("eve@home.example", "Eve Drop");
        QCOMPARE(link(eve, school.zoe.email), 403);
        QCOMPARE(link(school.ann, school.ann.email), 403);
        QCOMPARE(eve.user("signup_class", {{"email", "eve@home.example"}, {"classname", "A"}}).state(), 403);
        QCOMPARE(school.rival.user("signup_class", {{"email", school.ann.email}, {"classname", "A"}}).state(),
                 403);

        QCOMPARE(link(eve, "eve@home.example"), 1);
        QCOMPARE(eve.statuses("eve@home.example"), {"403"});
        QCOMPARE(eve.uploadPhoto(jpegPhoto()).status, 403);
        QCOMPARE(eve.teaching("get_appclick_result", {{"stagename", "Classic"}})["reportstring"],
                 QJsonArray());
    }

    void wrongPasswordsMakeTheAccountRest()
    {
        School school;
        Device& thief = school.guest;
        const QString email = school.ann.email;
        QCOMPARE(thief.signIn("nobody@school.example").state(), -101);
        QCOMPARE(thief.signIn("Press Here", "").state(), -101);
        for (int attempt = 0; attempt < 5; ++attempt)
            QCOMPARE(thief.signIn(email, "guess").state(), -101);

        const Answer resting = thief.signIn(email);
        QCOMPARE(resting.state(), -102);
        QCOMPARE(resting.cookie, "");
        QCOMPARE(school.ann.statuses(email), QStringList());

        school.service.sql("UPDATE accounts SET locked_until = 0");
        QCOMPARE(thief.signIn(email).state(), 1);
        QCOMPARE(thief.signIn(email, "slip").state(), -101);
        QCOMPARE(thief.signIn(email).state(), 1);
    }

    void sessionLastsWhileItIsUsed()
    {
        School school;
        const QNetworkCookie cookie =
            QNetworkCookie::parseCookies(school.guest.signIn(school.zoe.email).cookie).value(0);
        QVERIFY(cookie.isHttpOnly());
        QVERIFY(cookie.expirationDate() > QDateTime::currentDateTime().addYears(1));

        const QString passDays = "UPDATE tokens SET expires = expires - 300 * 86400";
        QCOMPARE(school.service.stop(), 0);
        school.service.sql(passDays);
        QVERIFY(school.service.start());
        QCOMPARE(school.zoe.statuses(school.zoe.email), QStringList());
        school.service.sql(passDays);
        QCOMPARE(school.zoe.statuses(school.zoe.email), QStringList());
        QCOMPARE(school.ben.statuses(school.ben.email), {"403"});
    }

    void noSecretIsKeptInTheClear()
    {
        School school;
        const QByteArray token =
            QNetworkCookie::parseCookies(school.ann.signIn(school.ann.email).cookie).value(0).value();
        QCOMPARE(school.guest.get(Device::UserPage, {{"password", Device::Password}}).status, 400);
        QCOMPARE(school.service.stop(), 0);

        QFile database(school.service.dataDir() + "/service.sqlite");
        QVERIFY(database.open(QFile::ReadOnly));
        const QByteArray kept =
            database.readAll() + school.service.log().toUtf8() + school.service.process().readAll();
        QVERIFY(kept.contains("$argon2id$"));
        QVERIFY(!kept.contains("s3cret"));
        QVERIFY(!kept.contains(token));
        QVERIFY(!(database.permissions() & (QFile::ReadGroup | QFile::ReadOther)));
    }
};

QTEST_GUILESS_MAIN(ServiceAccountsTest)
#include "ServiceAccountsTest.moc"
