/*
 * Follows a teacher's marks from the tap to the service when the way there fails. A mark stays in
 * the PendingLesson table until the service has answered for it: a receipt that names it confirms
 * it, a readable receipt that leaves it out refuses it for good, and an error, a loss or an
 * unreadable answer keeps the row for another attempt. The tests break a scripted host, tap
 * lights, repair it and then compare the service's marks and counters, the pending rows and the
 * lit lights.
 */
#include "tests/records/Teaching.h"

#include <QRegularExpression>

namespace {

const QString lightA = "CL_1A_M1_A";
const QString lightB = "CL_1A_M1_B";
const QString lightC = "CL_1A_M1_C";

// Offline stops the request on its way and ErrorStatus rejects it unstored. With LostAnswer and
// GarbledAnswer the service does store the marks, but the device cannot know it.
enum class Fault { Offline, ErrorStatus, LostAnswer, GarbledAnswer };
enum class Chance { Switch, Refresh, StatusSync, SignOut, SignIn };

/// The teaching service as far as the marks go: it stores what it is sent and names what it stored.
struct Service {
    explicit Service(ScriptedHost& host)
        : host(host)
    {
        // Both handlers hold on to this object, so it must not be copied or moved while the host
        // can call them.
        host.on(statusUpload, [this](const Request& request) { return upload(request); });
        host.on(statusDownload, [this](const Request& request) {
            return request["username"] == teacher.email ? download() : statuses({});
        });
    }

    // The three fields are lists joined by | with one entry per mark. Ids CL_A|CL_B with classes
    // 5|5 are answered by stored=CL_A:5|CL_B:5= which names the marks but not their statuses.
    Reply upload(const Request& request)
    {
        ++uploads;
        if (fault == Fault::ErrorStatus)
            return Reply::error(503);
        const QStringList ids = request["id"].split('|');
        const QStringList statuses = request["process"].split('|');
        const QStringList classes = request["classid"].split('|');
        QStringList items;
        for (qsizetype row = 0; row < ids.size(); ++row) {
            // What it can never store it leaves out of the receipt.
            const bool ofHerClass = std::ranges::any_of(teacher.classes, [&](const auto& known) {
                return QString::number(known.first) == classes[row];
            });
            if (!ofHerClass || !QRegularExpression("^CL_\\w+$").match(ids[row]).hasMatch())
                continue;
            marks[ids[row] + ':' + classes[row]] = statuses[row];
            ++arrivals[ids[row] + ':' + classes[row] + ':' + statuses[row]];
            items.append(ids[row] + ':' + classes[row]);
        }
        // This comes after the storing, unlike the error status above: the marks are in, and the
        // device will send them a second time.
        if (fault == Fault::LostAnswer)
            return Reply::loss();
        if (fault == Fault::GarbledAnswer)
            return {"<html><body>Please wait</body></html>"};
        return {"stored=" + items.join('|').toUtf8() + '='};
    }

    Reply download() const
    {
        QJsonArray items;
        for (const auto& [key, value] : marks.asKeyValueRange())
            items.append(status(key.section(':', 0, 0), key.section(':', 1), value));
        return statuses(items);
    }

    void breakDown(Fault how)
    {
        fault = how;
        // Only Offline cuts the connection; the other faults are acted out by upload.
        host.setOnline(how != Fault::Offline);
    }

    void recover()
    {
        fault.reset();
        host.setOnline(true);
    }

    ScriptedHost& host;
    std::optional<Fault> fault;
    QMap<QString, QString> marks;
    /// How often each mark, with its status, reached the service.
    QMap<QString, int> arrivals;
    int uploads = 0;
};

void signOut(AppDriver& app)
{
    app.tap("loginsignup").tap("cardUser2/signin_text/btnSignout").tap("cardUser2/signin_text/but_yes");
    app.jump(5s);
}

void signIn(AppDriver& app, const Account& account)
{
    app.host.on("signin2_new", Reply::json(account.signInAnswer()));
    app.tap("loginsignup").tap("cardUser2/signin_text/but_signin");
    app.fill("cardLogin2/username", account.email).fill("cardLogin2/password", "secret");
    app.tap("cardLogin2/btnLogin");
}

/// A teacher with a mark of hers on the device that never reached the service.
void startWithAnUndeliveredMark(AppDriver& app, Service& service)
{
    app.startAs(teacher);
    // The fault covers the tap alone, so the sign-in before it goes through and the mark is what
    // fails.
    service.breakDown(Fault::Offline);
    app.tap(menu + lightA);
    service.recover();
}

// The teachingstatus column holds the class id and lessonstatus the mark, so a row ends in
// CL_1A_M1_A|5|Yes.
QStringList pending(const Sandbox& app)
{
    return app.rows(
        "SELECT username, lessonid, teachingstatus, lessonstatus FROM PendingLesson ORDER BY lessonid");
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Chance)

/// A teacher's marks on their way to the service, through the failures of a day at school.
class PendingMarksTest : public QObject {
    Q_OBJECT

private slots:
    void aMarkThatDidNotArriveGoesUpWithTheNextChance_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<Chance>("chance");
        QTest::newRow("offline, then a switch") << Fault::Offline << Chance::Switch;
        QTest::newRow("error status, then a refresh") << Fault::ErrorStatus << Chance::Refresh;
        QTest::newRow("lost answer, then the status sync") << Fault::LostAnswer << Chance::StatusSync;
        QTest::newRow("lost answer, then a sign-out") << Fault::LostAnswer << Chance::SignOut;
        QTest::newRow("garbled answer, then a sign-out and a sign-in")
            << Fault::GarbledAnswer << Chance::SignIn;
        QTest::newRow("offline, then a sign-out and a sign-in") << Fault::Offline << Chance::SignIn;
    }

    void aMarkThatDidNotArriveGoesUpWithTheNextChance()
    {
        QFETCH(Fault, fault);
        QFETCH(Chance, chance);
        AppDriver app;
        Service service(app.host);
        // Service and device agree on a No for light A, so its Yes changes an existing row, while
        // light B starts without one.
        service.marks[lightA + ":5"] = "No";
        addStatus(app, lightA, "5", "No");
        app.startAs(teacher);

        service.breakDown(fault);
        app.tap(menu + lightA).tap(menu + lightB);
        // What the service still holds does not undo them.
        app.tap("Refresh").advance(3s);
        QVERIFY(isLit(app, lightA) && isLit(app, lightB));
        QCOMPARE(pending(app),
                 QStringList({teacher.email + "|CL_1A_M1_A|5|Yes", teacher.email + "|CL_1A_M1_B|5|Yes"}));

        // Signing out while the service is still broken clears the class rows but must leave the
        // pending ones, which the next sign-in then sends.
        if (chance == Chance::SignIn) {
            signOut(app);
            QVERIFY(classRows(app).isEmpty());
            QCOMPARE(pending(app).size(), 2);
        }
        service.recover();
        // After a lost or garbled answer the marks have been counted already; from here on just
        // the repeated upload counts.
        service.arrivals.clear();
        switch (chance) {
        case Chance::Switch:
            // Tapping a third light takes the two older marks along.
            app.tap(menu + lightC);
            break;
        case Chance::Refresh:
            app.tap("Refresh").advance(3s);
            break;
        case Chance::StatusSync:
            // Nothing is tapped here: the status sync comes round by itself within the two hours.
            app.advance(2h);
            break;
        case Chance::SignOut:
            signOut(app);
            break;
        case Chance::SignIn:
            signIn(app, teacher);
            app.advance(3s);
            break;
        }
        app.settle();
        // A signed-out device shows no marks, though they have reached the service.
        const bool lightsShown = chance != Chance::SignOut;

        QCOMPARE(service.marks.value(lightA + ":5"), "Yes");
        QCOMPARE(service.marks.value(lightB + ":5"), "Yes");
        QCOMPARE(service.arrivals.value(lightA + ":5:Yes"), 1);
        QCOMPARE(service.arrivals.value(lightB + ":5:Yes"), 1);
        QVERIFY(pending(app).isEmpty());
        QCOMPARE(isLit(app, lightA) && isLit(app, lightB), lightsShown);

        // Nothing is left to send.
        const int uploads = service.uploads;
        app.tap("Refresh").advance(3s);
        QCOMPARE(service.uploads, uploads);
        QCOMPARE(isLit(app, lightA) && isLit(app, lightB), lightsShown);
    }

    void marksThatAnEarlierRunCouldNotDeliverGoUpAtTheStart()
    {
        AppDriver app;
        Service service(app.host);
        startWithAnUndeliveredMark(app, service);
        app.start();
        QCOMPARE(service.marks.value(lightA + ":5"), "Yes");
        QVERIFY(pending(app).isEmpty());
        QVERIFY(isLit(app, lightA));
    }

    void herLastChoiceStandsWhenHerUploadsCross()
    {
        AppDriver app;
        Service service(app.host);
        app.startAs(teacher);
        // The first upload takes a slow way and would reach the service after the second.
        app.host.holdNext(statusUpload);
        app.tap(menu + lightA).tap(menu + lightA);
        app.settle();
        // If the second upload had gone out while the first was held, this release would write the
        // old Yes over the new No.
        app.host.release();
        app.settle();
        QCOMPARE(service.marks.value(lightA + ":5"), "No");
        QVERIFY(pending(app).isEmpty());

        app.tap("Refresh").advance(3s);
        QVERIFY(!isLit(app, lightA));
    }

    void aDownloadThatCrossesHerChoiceDoesNotUndoIt()
    {
        AppDriver app;
        Service service(app.host);
        app.startAs(teacher);
        // The answer was written before her switch reached the service.
        app.host.on(statusDownload, statuses({status(lightA, "5", "No")}));
        app.host.holdNext(statusDownload);
        app.tap("Refresh").tap(menu + lightA);
        app.settle();
        app.host.release();
        app.advance(3s);
        // The stale No must lose to the mark tapped while the download was under way.
        QVERIFY(isLit(app, lightA));
        QCOMPARE(service.marks.value(lightA + ":5"), "Yes");
        QVERIFY(pending(app).isEmpty());
    }

    void aMarkThatCanNeverBeStoredIsDroppedAndHoldsUpNoOther_data()
    {
        QTest::addColumn<QString>("light");
        QTest::addColumn<QString>("classId");
        // Neither row passes the check in upload: 8 is not one of the teacher's classes, and the
        // quote falls outside the pattern for ids.
        QTest::newRow("a class that is gone") << lightC << "8";
        QTest::newRow("a malformed light id") << "CL_1A_M1_C'"
                                              << "5";
    }

    void aMarkThatCanNeverBeStoredIsDroppedAndHoldsUpNoOther()
    {
        QFETCH(QString, light);
        QFETCH(QString, classId);
        AppDriver app;
        Service service(app.host);
        startWithAnUndeliveredMark(app, service);
        app.execute("INSERT INTO PendingLesson VALUES (:user, :light, :class, 'Yes')",
                    {{":user", teacher.email}, {":light", light}, {":class", classId}});

        app.tap(menu + lightB);
        app.settle();
        QCOMPARE(service.marks.value(lightA + ":5"), "Yes");
        QCOMPARE(service.marks.value(lightB + ":5"), "Yes");
        // The refused mark went up along with two good ones. The receipt names just those two, and
        // that one answer clears all three rows.
        QVERIFY(pending(app).isEmpty());
        QVERIFY(app.log.mentions("refused " + light + ':' + classId + " for good"));
        const int uploads = service.uploads;
        app.tap("Refresh").advance(3s);
        QCOMPARE(service.uploads, uploads);
    }

    void aTeacherWithoutClassesIsNotAskedForHerMarksForEver()
    {
        AppDriver app;
        Service service(app.host);
        app.startAs({"new@school.example", "New", "teacher", "new"});
        app.at("classset").activate();
        app.tap(menu + lightA);
        app.settle();
        QVERIFY(pending(app).isEmpty());
        QVERIFY(isLit(app, lightA));
        // NaN equals no class id, so the receipt leaves the mark out and reads stored== with
        // nothing between the signs. That still counts as a readable answer: the row is dropped,
        // while the light stays on.
        QVERIFY(app.log.mentions("refused CL_1A_M1_A:NaN for good"));
    }

    void aMarkSwitchedAgainWhileOnItsWayStaysPending()
    {
        AppDriver app;
        app.startAs(teacher);
        // No Service here: a Yes is confirmed and a No fails, so the two uploads end differently.
        app.host.on(statusUpload, [](const Request& request) {
            return request["process"] == "Yes"
                       ? Reply{"stored=" + (request["id"] + ':' + request["classid"]).toUtf8() + '='}
                       : Reply::error(503);
        });
        app.host.hold(statusUpload);
        app.tap(menu + lightA).tap(menu + lightA);
        // The first answer names the light, but not the status that it has since.
        app.host.release();
        app.settle();
        // The receipt for the Yes reads CL_1A_M1_A:5 without a status. The row has changed to No
        // since, so it must not be deleted on that receipt.
        QCOMPARE(pending(app), {teacher.email + "|CL_1A_M1_A|5|No"});
    }

    void anotherTeachersMarksWaitForHer()
    {
        AppDriver app;
        Service service(app.host);
        app.startAs(teacher);
        service.breakDown(Fault::Offline);
        app.tap(menu + lightA);
        signOut(app);
        service.recover();

        // This teacher has class 5 as well, so the user name alone keeps the two teachers' marks
        // apart.
        const Account other{"bo@school.example", "Bo Li", "teacher", "boli", {{5, "Daisy"}}};
        signIn(app, other);
        app.settle();
        QVERIFY(!isLit(app, lightA));
        QVERIFY(app.host.requests(statusUpload).isEmpty());
        QCOMPARE(pending(app), {teacher.email + "|CL_1A_M1_A|5|Yes"});
    }
};

QTEST_MAIN(PendingMarksTest)
#include "PendingMarksTest.moc"
