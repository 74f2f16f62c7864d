/*
 * Runs the real service and checks what it stores of marks, plays, accesses, plans, usage, points,
 * launches and messages, and who may read them back. A School brings a running service, devices
 * for Ann, Zoë, Ben and Rita, and a guest's device. The tests send requests through these devices,
 * compare the status, state or receipt of the Answer, and often look into the database with SQL
 * afterwards. A receipt lists the acknowledged rows, joined by '|'. Each test builds its own
 * School, so no row and no used-up limit carries over to the next.
 */
#include "tests/service/School.h"

#include <QDir>
#include <QTest>

class ServiceRecordsTest : public QObject {
    Q_OBJECT

    static Answer uploadUsage(Device& device, const QString& username, const QString& used)
    {
        // The row id is the same in every call and comid is the device's key, so two calls on one
        // device differ at most in the user and the time.
        return device.teaching("uploadresult_appclick", {{"username", username},
                                                         {"location", "null::null"},
                                                         {"comid", device.key},
                                                         {"id", "2"},
                                                         {"time", used},
                                                         {"stagename", "Classic"}});
    }

private slots:
    void marksReachTheirClassAndNobodyElse()
    {
        School school;
        const QString ann = school.ann.email, owls = school.owls, bees = school.bees;
        school.ann.mark("CL_1B_M6", owls);
        // The lists are split at '|' and matched by position, so CL_3B_M10 belongs to the bees.
        // Three of the five marks are acknowledged: "NaN" is no class, and a mark for the cats is
        // not taken from Ann.
        const Answer sync =
            school.ann.teaching("upload_lesson_ploven",
                                {{"username", QStringList(5, ann).join('|')},
                                 {"id", "CL_1A_M1_A_1|CL_1B_M6|CL_3B_M10|CL_2A_M1|CL_2A_M2"},
                                 {"process", "Yes|No|Yes|Yes|Yes"},
                                 {"classid", QStringList({owls, owls, bees, "NaN", school.cats}).join('|')},
                                 {"stagename", "Science"}});
        QCOMPARE(sync.receipt().split('|').size(), 3);

        // Zoë may read the owls' marks, as shown below, but that gives her no right to set one.
        QCOMPARE(school.zoe.mark("CL_2A_M3", owls).status, 403);
        QCOMPARE(school.rival.mark("CL_2A_M3", owls).receipt(), "");
        // The guest's device now names Ann as its user without having signed in as her. The name
        // alone must not give it her rights.
        school.guest.email = ann;
        QCOMPARE(school.guest.mark("CL_2A_M3", owls).status, 403);

        // CL_1B_M6 was marked before the upload and again in it, yet it is listed once, with the
        // No of the upload: a later mark for the same lesson and class replaces the earlier one.
        const QStringList ofOwls{"CL_1A_M1_A_1:" + owls + ":Yes", "CL_1B_M6:" + owls + ":No"};
        const QStringList ofBees{"CL_3B_M10:" + bees + ":Yes"};
        QCOMPARE(school.ann.statuses(ann), ofOwls + ofBees);
        QCOMPARE(school.zoe.statuses(school.zoe.email), ofOwls);
        QCOMPARE(school.ben.statuses(school.ben.email), ofBees);
        QCOMPARE(school.rival.statuses(school.rival.email), QStringList());
        QCOMPARE(school.guest.statuses("Press Here"), QStringList());
        // A refused query gives its status as the single item of the list, which tells it apart
        // from an answer without marks, such as Rita's.
        QCOMPARE(school.guest.statuses(ann), {"403"});
        QCOMPARE(school.zoe.statuses(ann), {"403"});
    }

    void uploadsAreStoredOnceAndOnlyForTheirOwner_data()
    {
        QTest::addColumn<Variables>("upload");
        QTest::addColumn<QString>("zoesItem");
        QTest::addColumn<QString>("guestsItem");

        // Each upload has a row of Zoë's, one of Ben's and one of the guest's.
        const QString users = "zoe@home.example|ben@home.example|Press Here";
        // The row names are table names as well: the test puts the current tag into its SQL, so a
        // new row must be named after the table that its upload fills.
        QTest::newRow("plays") << Variables{{"action", "uploadresult_clickdetail"},
                                            {"id", "7|8|9"},
                                            {"username", users},
                                            {"process", "a_song|a_song|a_song"},
                                            {"location", "1::2|1::2|1::2"},
                                            {"comid", "k|k|k"},
                                            {"time", "1|1|1"},
                                            {"stagename", "Literature|Literature|Literature"}}
                               << "7:zoe@home.example"
                               << "9:Press Here";
        // Accesses name the user by display name and the guest by null, and are acknowledged by
        // the bare row id. Ben's start time of x does not spoil the upload for the rows beside it.
        QTest::newRow("accesses") << Variables{{"action", "uploadresult_accessrecord"},
                                               {"access_id", "7|8|9"},
                                               {"access_username", "Zoë O'Neil 李|Ben Ode|null"},
                                               {"access_starttime",
                                                "2026-03-05 9:07:09|x|2026-03-06 9:00:00"},
                                               {"access_endtime", "4|0|0"},
                                               {"access_location", "1::2|NONE::NONE|1::2"},
                                               {"subject_type", "Phonics"}}
                                  << "7"
                                  << "9";
        // A plan is acknowledged by code, level and user instead of a row id, and null stays as
        // text. Commas separate the lesson ids within a plan because '|' separates the plans:
        // 1,2,3|4|5,6 stands for three.
        QTest::newRow("plans") << Variables{{"action", "uploadresult_teaching"},
                                            {"kxlessonids", "1,2,3|4|5,6"},
                                            {"codes", "1AM1A|1BM6|null"},
                                            {"plevel", "1|1|null"},
                                            {"username", users},
                                            {"classid", "0"}}
                               << "1AM1A:1:zoe@home.example"
                               << "null:null:Press Here";
    }

    void uploadsAreStoredOnceAndOnlyForTheirOwner()
    {
        QFETCH(Variables, upload);
        QFETCH(QString, zoesItem);
        QFETCH(QString, guestsItem);
        School school;
        const QString receipt = zoesItem + '|' + guestsItem;

        // The guest's device gets its own item alone, although the upload also holds rows of two
        // accounts.
        QCOMPARE(school.guest.get(Device::TeachingPage, upload).receipt(), guestsItem);
        // send() hands back the open reply, so the same upload goes out again before this one's
        // answer is read. Both receipts must name the rows, even though one of the two finds them
        // already stored.
        QNetworkReply* first = school.zoe.send(Device::TeachingPage, upload);
        QCOMPARE(school.zoe.get(Device::TeachingPage, upload).receipt(), receipt);
        QCOMPARE(Answer::of(first).receipt(), receipt);
        // A new sign-in must not turn the same rows into new ones.
        school.zoe.signIn(school.zoe.email);
        QCOMPARE(school.zoe.get(Device::TeachingPage, upload).receipt(), receipt);

        // The join gives one name for each stored row. Four uploads from two devices leave one row
        // of the guests and one of Zoë's; Ben's row came along every time and was never stored.
        QCOMPARE(
            school.service.sql(QString("SELECT name FROM %1 JOIN accounts ON id = account_id ORDER BY id")
                                   .arg(QTest::currentDataTag())),
            "Guests Zoë O'Neil 李");
        // Account 0 is that of the guests. UNION merges equal values, so plays and accesses yield
        // a single value when they agree.
        QCOMPARE(school.service.sql("SELECT device || location FROM plays WHERE account_id = 0 UNION "
                                    "SELECT device || location FROM accesses WHERE account_id = 0"),
                 "");
    }

    void pointsFollowTheUserToTheNextSignIn()
    {
        School school;
        const QString zoe = school.zoe.email;
        // Signs in on a new device each time, so the number comes from the service and not from
        // anything that Zoë's first device remembers.
        const auto balance = [&] { return Device(school.service).signIn(zoe)["point"].toInt(); };
        const auto report = [](Device& device, const QString& username, const QString& point,
                               const QString& used) {
            return device
                .get(Device::UserPage, {{"mypackage", "Bahasa Malaysia"},
                                        {"username", username},
                                        {"action", "recordpoint"},
                                        {"kxpoint", point},
                                        {"kxsubpoint", used}})
                .state();
        };

        QCOMPARE(uploadUsage(school.zoe, zoe, "null").receipt(), "2:" + zoe);
        QCOMPARE(report(school.zoe, zoe, "1000", "3"), 1);
        // 1000 - 3 = 997. The usage row with a time of null is acknowledged but takes nothing off.
        QCOMPARE(balance(), 997);
        QCOMPARE(uploadUsage(school.zoe, zoe, "5").receipt(), "2:" + zoe);
        // 1000 - 5 = 995: the uploaded usage of 5 takes the place of the 3 reported with the
        // points. Adding the two would give 992.
        QCOMPARE(balance(), 995);

        // From here on nothing may change Zoë's balance. Ben cannot report for her, and usage that
        // her own device uploads for the guests is acknowledged without being charged to her; 100
        // more would leave 895.
        QCOMPARE(report(school.ben, zoe, "0", "0"), 403);
        QCOMPARE(uploadUsage(school.ben, zoe, "100").receipt(), "");
        QCOMPARE(report(school.guest, "Press Here", "0", "0"), 1);
        QCOMPARE(uploadUsage(school.zoe, "Press Here", "100").receipt(), "2:Press Here");
        QCOMPARE(balance(), 995);
    }

    void rankingCountsEveryDeviceAndStaysInTheCircle()
    {
        School school;
        Device second(school.service);
        second.signIn(school.zoe.email);
        // The same account, row ids and lessons, and still other plays.
        for (Device* device : {&school.zoe, &second})
            device->get(Device::TeachingPage, device->plays({"a_song", "b_song"}));
        // Playing one lesson again counts again: these are three plays.
        school.ben.get(Device::TeachingPage, school.ben.plays({"a_song", "a_song", "a_song"}));
        // Both uploads carry the same row id, yet their times add up: 3 + 2 gives the 5 in Ben's
        // time below.
        uploadUsage(school.ben, school.ben.email, "3");
        uploadUsage(school.ben, school.ben.email, "2");

        const auto ranking = [](Device& device) {
            return device.teaching("get_appclick_result",
                                   {{"mypackage", "literature"}, {"stagename", "Classic"}});
        };
        const Answer list = ranking(school.ben);
        QCOMPARE(list.state(), 1);
        // Zoë has two plays on each of two devices, together 4, and so comes before Ben with 3,
        // although his time is longer. Ann is listed even without a play.
        QCOMPARE(column(list["reportstring"], "name"), QStringList({"Zoë O'Neil 李", "Ben Ode", "Ann Lee"}));
        QCOMPARE(column(list["reportstring"], "detailclick"), QStringList({"4", "3", "0"}));
        QCOMPARE(column(list["reportstring"], "time"), QStringList({"0", "5", "0"}));
        // Ann gets the same list as Ben, while Rita, who is outside their circle, finds only
        // herself.
        QCOMPARE(ranking(school.ann).body, list.body);
        QCOMPARE(column(ranking(school.rival)["reportstring"], "name"), {"Rita Ray"});
        QCOMPARE(ranking(school.guest)["reportstring"], QJsonArray());
    }

    void malformedRequestsChangeNothing()
    {
        School school;
        Device& ann = school.ann;
        const Variables plays = ann.plays({"a_song", "b_song"});
        const Variables marks{{"action", "upload_lesson_ploven"},
                              {"username", ann.email + '|' + ann.email},
                              {"id", "CL_1B_M6|CL_1B_M7"},
                              {"process", "Yes|Yes"},
                              {"classid", school.owls + '|' + school.owls}};
        // Each entry spoils one value of an otherwise good upload: a word as row id, a time too
        // large for 64 bits, one lesson for two rows, a zero character, an unknown action, one
        // process for two marks, three classes for two marks.
        const std::tuple<Variables, QString, QString> faults[] = {
            {plays, "id", "1|two"},
            {plays, "time", "1|99999999999999999999"},
            {plays, "process", "a_song"},
            {plays, "process", QString("a_song|b") + QChar(0)},
            {plays, "action", "unknown"},
            {marks, "process", "Yes"},
            {marks, "classid", school.owls + "|1|2"},
        };
        // The binding copies the tuple, so a spoiled value does not reach the next case or the
        // uploads sent at the end.
        for (auto [variables, name, value] : faults) {
            variables[name] = value;
            QCOMPARE(ann.get(Device::TeachingPage, variables).status, 400);
        }
        QCOMPARE(ann.get(Device::TeachingPage).status, 400);
        QCOMPARE(ann.post(Device::TeachingPage, plays).status, 405);
        QCOMPARE(ann.get("/service.sqlite").status, 404);
        // %C0%AF is an overlong encoding of '/', which is not valid UTF-8.
        QCOMPARE(ann.get(QString(Device::UserPage) + "?action=firsttimelaunch&email=%C0%AF").status, 400);
        QCOMPARE(ann.user("signup_new", {{"email", "x@y.example"}, {"reg_type", "head"}}).status, 400);
        // count(email) skips accounts without an email and gives the School's four. The zeros show
        // that a fault discards the whole upload, including good rows before it, such as row 1 of
        // "1|two".
        QCOMPARE(school.service.sql("SELECT count(*) FROM plays; SELECT count(*) FROM statuses; "
                                    "SELECT count(*) FROM launches; SELECT count(email) FROM accounts"),
                 "0 0 0 4");

        // The same uploads pass when nothing is spoiled, so the refusals above came from the
        // faults and not from the rest of the request.
        QCOMPARE(ann.get(Device::TeachingPage, plays).status, 200);
        QCOMPARE(ann.get(Device::TeachingPage, marks).status, 200);
        QCOMPARE(ann.user("firsttimelaunch", {{"email", ann.key}}).state(), 1);
    }

    // Lists of unequal length refuse an upload as a whole, but here the lengths agree and single
    // values are bad. Such a mark is left out of the receipt and the others are stored.
    void aMalformedMarkHoldsUpNoOther()
    {
        School school;
        Device& ann = school.ann;
        const QString owls = school.owls;
        // The second mark has SQL in its lesson id, the third is neither Yes nor No, and the fifth
        // names no class. That leaves the first and the fourth.
        const Answer answer =
            ann.teaching("upload_lesson_ploven",
                         {{"username", QStringList(5, ann.email).join('|')},
                          {"id", "CL_1B_M6|CL_1B_M7'); DROP TABLE statuses; --|CL_1B_M8|CL_1B_M9|CL_1B_M10"},
                          {"process", "Yes|Yes|Maybe|No|Yes"},
                          {"classid", QStringList({owls, owls, owls, owls, "NaN"}).join('|')},
                          {"stagename", "Phonics"}});
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.receipt(), "CL_1B_M6:" + owls + "|CL_1B_M9:" + owls);
        QCOMPARE(ann.statuses(ann.email),
                 QStringList({"CL_1B_M6:" + owls + ":Yes", "CL_1B_M9:" + owls + ":No"}));
    }

    void strangersCannotFillTheDisk()
    {
        // The School's own four accounts use up part of the 5 registrations, which leaves room for
        // one more from the same address.
        School school({"--launches-per-address", "3", "--messages-per-address", "2",
                       "--registrations-per-address", "5"});
        Device& stranger = school.guest;
        Device other(school.service);
        // Gives this device an address of its own, and with it fresh allowances.
        other.source = "127.0.0.2";
        int launches = 0;
        const auto launch = [&](Device& device) {
            // The counter makes each key a new one, so no launch can pass as a repetition of an
            // earlier one.
            return device.user("firsttimelaunch", {{"email", "DEMO_" + QString::number(++launches)}}).state();
        };
        const auto message = [](Device& device) {
            return device.user("sendcomment", {{"sc_email", "x@home.example"}, {"sc_comment", "Hello"}})
                .state();
        };

        // A braced list is evaluated from left to right, so the fourth launch and the third
        // message are the ones refused. Launches and messages are counted apart: two messages
        // still pass after the launches have run out.
        const QList<int> answers{launch(stranger),  launch(stranger),  launch(stranger), launch(stranger),
                                 message(stranger), message(stranger), message(stranger)};
        QCOMPARE(answers, QList<int>({1, 1, 1, 429, 1, 1, 429}));
        QCOMPARE(stranger.signUp("one@home.example", "One More").state(), 0);
        QCOMPARE(stranger.signUp("two@home.example", "Two More").state(), -102);
        QCOMPARE(launch(other), 1);
        QCOMPARE(message(other), 1);
        // The address refused above can still register from elsewhere, so the refusal left no
        // account behind.
        QCOMPARE(other.signUp("two@home.example", "Two More").state(), 0);
        // Launches: 3 from the stranger and 1 from the other device. Messages: 2 and 1.
        QCOMPARE(school.service.sql("SELECT count(*) FROM launches; SELECT count(*) FROM messages"), "4 3");
        const QStringList mails = QDir(school.service.dataDir() + "/outbox").entryList(QDir::Files);
        QCOMPARE(mails.size(), 6 + 3); // the welcome mails of the six accounts, and the messages
    }

    void uploadsAreStoredOnlyUpToTheirLimits()
    {
        constexpr int Limit = 10;
        School school({"--guest-rows-per-address", QString::number(Limit), "--statuses-per-account",
                       QString::number(Limit), "--rows-per-request", QString::number(2 * Limit)});
        // Without SkipEmptyParts, a receipt without rows would still split into one part and count
        // as 1.
        const auto acknowledged = [](const Answer& answer) {
            return answer.receipt().split('|', Qt::SkipEmptyParts).size();
        };
        const QStringList lessons(Limit + 5, "a_song");

        // Anyone may upload as a guest, so one address may store only so much under the guests' name.
        QCOMPARE(acknowledged(school.guest.get(Device::TeachingPage, school.guest.plays(lessons))), Limit);
        // Zoë's 15 plays go beyond the guests' limit of 10 and are all taken, since that limit is
        // not for accounts.
        QCOMPARE(acknowledged(school.zoe.get(Device::TeachingPage, school.zoe.plays(lessons))),
                 lessons.size());

        // The device gives up every mark that a receipt leaves out, so a teacher's marks beyond the hour's
        // allowance, or beyond what one request may hold, refuse the whole upload; the device sends it later.
        const auto mark = [&](int count) {
            QStringList lights;
            for (int light = 0; light < count; ++light)
                lights.append("CL_1A_M" + QString::number(light));
            return school.ann.teaching("upload_lesson_ploven",
                                       {{"username", QStringList(count, school.ann.email).join('|')},
                                        {"id", lights.join('|')},
                                        {"process", QStringList(count, "Yes").join('|')},
                                        {"classid", QStringList(count, school.owls).join('|')},
                                        {"stagename", "Phonics"}});
        };
        // One request may hold 20 rows, so 21 marks are refused for their number alone.
        QCOMPARE(mark(2 * Limit + 1).status, 413);
        QCOMPARE(acknowledged(mark(Limit - 2)), Limit - 2);
        // 8 marks are counted and 3 more would make 11 of 10. The refusal itself costs nothing: 2
        // marks still fit afterwards.
        QCOMPARE(mark(3).status, 429);
        QCOMPARE(acknowledged(mark(2)), 2);
        // The last two marks repeat the first two lessons. They used up allowance but replaced
        // their statuses, so 8 remain and not 10.
        QCOMPARE(school.ann.statuses(school.ann.email).size(), Limit - 2);
        // Plays beyond the request's limit are cut off instead of refusing the upload: of 30, the
        // receipt names 20.
        QCOMPARE(acknowledged(school.ben.get(Device::TeachingPage,
                                             school.ben.plays(QStringList(3 * Limit, "a_song")))),
                 2 * Limit);
        QCOMPARE(school.service.sql("SELECT count(*) FROM plays"),
                 QString::number(Limit + lessons.size() + 2 * Limit));
    }
};

// The tests need an event loop but no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(ServiceRecordsTest)
#include "ServiceRecordsTest.moc"
