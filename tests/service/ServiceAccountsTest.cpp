#include "tests/service/School.h"

#include <QFile>
#include <QNetworkCookie>
#include <QRegularExpression>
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
        const Variables classes{{"email", "Ann+1@School.example "},
                                {"classname", ":Cubs::Wrens::::A&B=C::Moles::Year 3:::::"}};
        QCOMPARE(teacher.user("signup_class", classes).state(), 1);
        QCOMPARE(teacher.user("signup_class", classes).state(), 1);

        QCOMPARE(pupil.signUp("zoe@home.example", name).state(), 0);
        QCOMPARE(pupil.user("searchschoolclass", {{"teacherid", "Teacher ID"}}).state(), -1);
        const Answer found = pupil.user("searchschoolclass", {{"teacherid", "AnnLee "}});
        QCOMPARE(found.state(), 1);
        QCOMPARE(column(found["myclass"], "classname"),
                 QStringList({":Cubs", "Wrens", "A&B=C", "Moles", "Year 3:"}));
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

        for (const auto& [name, teacherId] : {std::pair("\t ", ""), std::pair("Tia Tee", " ")})
            QCOMPARE(late.signUp("tia@home.example", name, teacherId).state(), -204);

        QCOMPARE(late.signUp("ann@other.example", "Ann Other", "Ann").state(), 0);
        const QString suffixed = late.signIn("ann@other.example")["fullid"].toString();
        QVERIFY2(QRegularExpression("^Ann[0-9]{4}$").match(suffixed).hasMatch(), qPrintable(suffixed));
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

    void strangersCannotGuessTheirWayIntoAClass()
    {
        School school({"--class-guesses-per-account", "3", "--class-guesses-per-address", "5"});
        Device eve(school.service), amy(school.service), pupil(school.service);
        pupil.source = "127.0.0.2";
        const auto search = [](Device& device, const QString& teacherId) {
            return device.user("searchschoolclass", {{"teacherid", teacherId}}).state();
        };
        const auto join = [&](Device& device, const QString& email) {
            return device.user("updatestudentclass", {{"email", email}, {"classid", school.owls}}).state();
        };
        const QString classIds = school.service.sql("SELECT id FROM classes");
        for (const QString& id : classIds.split(' '))
            QVERIFY(id.toLongLong() >= 1 && id.toLongLong() < (1LL << 53));
        QVERIFY2(school.service.sql("SELECT max(id) > 4294967296 FROM classes") == "1", qPrintable(classIds));

        eve.signUp("eve@home.example", "Eve Drop");
        for (const char* guess : {"anne", "annie", "ann1"})
            QCOMPARE(search(eve, guess), -1);
        QCOMPARE(search(eve, "ann"), -1);
        QCOMPARE(join(eve, "eve@home.example"), -1);

        amy.signUp("amy@home.example", "Amy Ash");
        QCOMPARE(eve.user("updatestudentclass", {{"email", "amy@home.example"}, {"classid", "12"}}).state(),
                 403);
        QCOMPARE(amy.user("updatestudentclass", {{"email", "amy@home.example"}, {"classid", "12"}}).state(),
                 -1);
        QCOMPARE(search(amy, "rita2"), -1);
        QCOMPARE(search(amy, "ann"), -1);
        QCOMPARE(join(amy, "amy@home.example"), -1);
        QCOMPARE(school.service.sql("SELECT count(*) FROM accounts WHERE email IN ('eve@home.example', "
                                    "'amy@home.example') AND class_id IS NOT NULL"),
                 "0");

        pupil.signUp("ivy@home.example", "Ivy Oak");
        QCOMPARE(search(pupil, "ann"), 1);
        QCOMPARE(join(pupil, "ivy@home.example"), 1);
        QCOMPARE(pupil.signIn("ivy@home.example")["fullid"], "ann");
    }

    void passwordGuessesAreThrottledForTheGuesserAlone()
    {
        School school({"--password-guesses-per-account", "3", "--password-guesses-per-address", "5"});
        Device& thief = school.guest;
        Device owner(school.service);
        owner.source = "127.0.0.2";

        // A burst is checked one guess at a time, and no further than the allowance.
        QList<QNetworkReply*> burst;
        for (int guess = 0; guess < 8; ++guess)
            burst.append(thief.send(Device::UserPage, {{"action", "signin2_new"},
                                                       {"email", "ann@school.example"},
                                                       {"password", "guess" + QString::number(guess)},
                                                       {"accessusername", "thief"}}));
        QList<int> states;
        for (QNetworkReply* reply : burst)
            states.append(Answer::of(reply).state());
        QCOMPARE(states.count(-101), 3);
        QCOMPARE(states.count(-102), 5);
        QCOMPARE(thief.signIn(school.ann.email).state(), -102);
        QCOMPARE(owner.signIn(school.ann.email).state(), 1);

        QCOMPARE(thief.signIn(school.zoe.email, "guess").state(), -101);
        QCOMPARE(thief.signIn("nobody@school.example").state(), -101);
        QCOMPARE(thief.signIn(school.ben.email).state(), -102);
        QCOMPARE(thief.signIn("nobody@school.example").state(), -102);
        QCOMPARE(owner.signIn(school.ben.email).state(), 1);
        QCOMPARE(school.ann.statuses(school.ann.email), QStringList());
    }

    void signInsEndUnusedAndAreFewPerAccount()
    {
        School school;
        const QNetworkCookie cookie =
            QNetworkCookie::parseCookies(school.guest.signIn(school.zoe.email).cookie).value(0);
        QVERIFY(cookie.isHttpOnly());
        const QString zoesSignIns = "SELECT count(*) FROM tokens JOIN accounts ON id = account_id "
                                    "WHERE email = 'zoe@home.example' AND purpose = 'sign-in'";
        QCOMPARE(school.service.sql(zoesSignIns), "2");
        school.zoe.signIn(school.zoe.email);
        QCOMPARE(school.service.sql(zoesSignIns), "2");

        // A sign-in of an older host lasted far longer, and ends as unused ones do now.
        QCOMPARE(school.service.stop(), 0);
        school.service.sql("UPDATE tokens SET expires = unixepoch() + 400 * 86400 WHERE account_id = "
                           "(SELECT id FROM accounts WHERE email = 'ben@home.example')");
        QVERIFY(school.service.start());
        const QString passDays = "UPDATE tokens SET expires = expires - 29 * 86400";
        school.service.sql(passDays);
        QCOMPARE(school.zoe.statuses(school.zoe.email), QStringList());
        school.service.sql(passDays);
        QCOMPARE(school.zoe.statuses(school.zoe.email), QStringList());
        QCOMPARE(school.ben.statuses(school.ben.email), {"403"});

        school.service.sql("UPDATE tokens SET expires = expires - 3600");
        std::list<Device> tablets;
        for (int tablet = 0; tablet < 5; ++tablet)
            QCOMPARE(tablets.emplace_back(school.service).signIn(school.zoe.email).state(), 1);
        QCOMPARE(school.service.sql(zoesSignIns), "5");
        QCOMPARE(school.zoe.statuses(school.zoe.email), {"403"});
        QCOMPARE(tablets.front().statuses(school.zoe.email), QStringList());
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
