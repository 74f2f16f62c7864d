/*
 * Checks how marks downloaded from the host reach the UnlockLesson table, and when the lights in
 * the menu follow. Tests seed the table with addStatus(), script the download with statuses(), and
 * set it off by tapping Refresh or by advancing the clock two hours. Table and lights are read
 * separately, through rows() or classRows() and through isLit(), because a merge changes the table
 * at once while a light waits for the next repaint. Teachers, students and the guest are treated
 * differently, so each test starts by choosing its user.
 */
#include "core/data/UserServer.h"
#include "tests/records/Teaching.h"

namespace {
const QString lightA = "CL_1A_M1_A";
const QString lightB = "CL_1A_M1_B";
} // namespace

// Allows a Reply to be a column of test data, as aRefreshThatFailsSaysSo needs. The macro has to
// stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(Reply)

/// The refresh button, the merge and the two-hour sync.
class StatusSyncTest : public QObject {
    Q_OBJECT

private slots:
    void aRefreshMergesAtOnceAndRepaintsAfterThreeSeconds()
    {
        AppDriver app;
        addStatus(app, lightA, "5", "No");
        app.startAs(teacher);
        // Mixes good and bad items: lesson A updates its "No" row, B is new, and the last is new
        // with a quote in its name that must be stored as plain text. The bare 12 and the item
        // without a teachingstatus leave no class row.
        app.host.on(statusDownload, statuses({status(lightA, 5, "Yes"), status(lightB, "7", "Yes"), 12,
                                              QJsonObject{{"lessonid", lightB}, {"lessonstatus", "Yes"}},
                                              status("x'); --", 5, "Maybe")}));
        // One millisecond short of three seconds the refresh is still running, so the second tap
        // must neither play the sound nor send a request.
        app.tap("Refresh").advance(2999ms);
        app.tap("Refresh");
        QCOMPARE(app.devices.played, {"zoom2"});
        QCOMPARE(app.host.requests().size(), 1);
        QCOMPARE(app.host.lastRequest().method, "POST");
        QCOMPARE(app.host.lastRequest().variables,
                 Variables({{"username", teacher.email}, {"id", "CL_"}, {"action", statusDownload}}));
        QCOMPARE(classRows(app), QStringList({"CL_1A_M1_A|5|Yes", "CL_1A_M1_B|7|Yes", "x'); --|5|Maybe"}));
        QVERIFY(!isLit(app, lightA));
        QCOMPARE(app.frame("Refresh"), 2);

        app.advance(1ms);
        // Lesson B stays dark although its mark is "Yes", because that mark is for class 7.
        QVERIFY(isLit(app, lightA) && !isLit(app, lightB));
        QCOMPARE(app.frame("Refresh"), 1);
    }

    void aStudentsLateAnswerUpdatesByLessonAndShowsAtTheNextRepaint()
    {
        AppDriver app;
        addStatus(app, lightA, "9", "No");
        app.startAs(student);
        app.host.on(statusDownload, statuses({status(lightA, 5, "Yes"), status("CL_unknown", 5, "Yes")}));
        app.host.hold(statusDownload);
        // The answer comes after the three-second repaint has passed, so it changes the table
        // while the light stays as it was.
        app.tap("Refresh").advance(5s);
        app.host.release();
        app.settle();
        // For a student the class in the answer does not matter: "Yes" for class 5 also updates
        // the rows with an empty class and with class 9. The unknown lesson adds no row.
        QCOMPARE(app.rows("SELECT * FROM UnlockLesson WHERE lessonstatus = 'Yes'"),
                 QStringList({"CL_1A_M1_A||Yes", "CL_1A_M1_A|9|Yes"}));
        QVERIFY(!isLit(app, lightA));

        // This answer is unusable, but the repaint takes place all the same and shows what the
        // earlier merge had stored.
        app.host.on(statusDownload, {"<html>Sign in to this network</html>"});
        app.tap("Refresh").advance(3s);
        QVERIFY(isLit(app, lightA));
    }

    void aRefreshThatFailsSaysSo_data()
    {
        QTest::addColumn<Reply>("answer");
        QTest::newRow("no connection") << Reply::loss();
        QTest::newRow("error status") << Reply::error(502);
        QTest::newRow("a login page") << Reply{"<html>Sign in to this network</html>"};
    }

    void aRefreshThatFailsSaysSo()
    {
        QFETCH(Reply, answer);
        const QString note = "The marks could not be fetched.\nCheck your connection and try again.";
        AppDriver app;
        app.startAs(teacher);
        app.host.on(statusDownload, answer);
        app.tap("Refresh").advance(3s);
        QVERIFY(app.texts("fetchfailed").contains(note));
        // The note takes itself away three seconds after it appeared.
        app.advance(3s);
        QVERIFY(!app.texts("fetchfailed").contains(note));

        // A press that gets through takes back what the last one said.
        app.tap("Refresh").advance(3s);
        app.host.on(statusDownload, statuses({}));
        app.tap("Refresh").advance(3s);
        QVERIFY(!app.texts("fetchfailed").contains(note));
    }

    void aMergeGoesOnPastAStatementThatFails()
    {
        AppDriver app;
        addStatus(app, lightA, "5", "No");
        app.startAs(teacher).failWrites("INSERT ON UnlockLesson");
        // The item whose INSERT fails comes first, so the update of lesson A behind it shows that
        // the merge carried on.
        app.host.on(statusDownload, statuses({status(lightB, 5, "Yes"), status(lightA, 5, "Yes")}));
        app.tap("Refresh");
        QCOMPARE(classRows(app), {"CL_1A_M1_A|5|Yes"});
    }

    void anAnswerOutlivesTheScreenButNotTheUser_data()
    {
        QTest::addColumn<bool>("signsOut");
        QTest::newRow("same user") << false;
        QTest::newRow("signed out") << true;
    }

    void anAnswerOutlivesTheScreenButNotTheUser()
    {
        QFETCH(bool, signsOut);
        AppDriver app;
        app.startAs(teacher);
        app.host.on(statusDownload, statuses({status(lightA, 5, "Yes")}));
        app.host.hold(statusDownload);
        app.tap("Refresh");
        if (signsOut)
            UserServer().signoutaccount([](int) { UserServer::GetCurrentUserInfo(); });
        // The screen that asked is gone before the answer arrives. The marks are still merged,
        // unless the user they were meant for has signed out.
        app.root().gotoAndStop(RootState::Packages);
        app.host.release();
        app.advance(3s);
        QCOMPARE(app.rows("SELECT * FROM UnlockLesson WHERE lessonstatus = 'Yes'").isEmpty(), signsOut);
    }

    void aTeachersSyncDownloadsThenUploadsUntilItIsAnswered()
    {
        AppDriver app;
        app.startAs(teacher);
        app.host.on(statusDownload, statuses({status(lightA, 5, "Yes"), status(lightB, 9, "No")}));
        // One second short of two hours nothing has been sent, which pins the first sync to the
        // full interval.
        app.advance(2h - 1s);
        QVERIFY(app.host.requests().isEmpty());
        app.advance(1s);
        QCOMPARE(app.host.requests(statusDownload).size(), 1);
        QVERIFY(!isLit(app, lightA));

        app.advance(2h);
        QVERIFY(isLit(app, lightA));
        // Each field is a list joined by "|", and its positions belong together: the first row is
        // lesson A, "Yes", class 5, the second is B, "No", class 9. The user name is repeated for
        // each row.
        QCOMPARE(app.host.lastRequest().variables,
                 Variables({{"username", teacher.email + '|' + teacher.email},
                            {"id", lightA + '|' + lightB},
                            {"stagename", "Science"},
                            {"process", "Yes|No"},
                            {"classid", "5|9"},
                            {"action", statusUpload}}));

        // An answer that acknowledges nothing is no answer.
        app.host.on(statusUpload, {"anything"});
        app.advance(2h);
        QCOMPARE(app.host.requests(statusUpload).size(), 2);
        app.host.on(statusUpload, {"stored=" + (lightA + ":5|" + lightB + ":9").toUtf8() + '='});
        // The third upload goes out at the first two-hour step and is acknowledged. The remaining
        // eleven steps of the day send nothing, and no second download is made.
        app.advance(24h);
        QCOMPARE(app.host.requests(statusUpload).size(), 3);
        QCOMPARE(app.host.requests(statusDownload).size(), 1);
    }

    void aStudentsSyncGoesOnWhateverTheAnswerAndTheGuestHasNone()
    {
        AppDriver app;
        app.start().advance(6h);
        QVERIFY(app.host.requests().isEmpty());

        app.startAs(student);
        // The lights are checked before each round. The marks merged in the fourth round are
        // therefore still dark at the start of the fifth, whose empty answer comes with the
        // repaint that shows them.
        for (const Reply& reply : {Reply::error(500), Reply::loss(), Reply{"{"},
                                   statuses({status(lightA, 5, "Yes")}), statuses({})}) {
            QVERIFY(!isLit(app, lightA));
            // Clearing the log in each round makes the count of 1 mean one request per interval,
            // whatever the answer before it was.
            app.host.forgetRequests();
            app.host.on(statusDownload, reply);
            app.advance(2h);
            QCOMPARE(app.host.requests(statusDownload).size(), 1);
        }
        QVERIFY(isLit(app, lightA));
    }
};

QTEST_MAIN(StatusSyncTest)
#include "StatusSyncTest.moc"
