/*
 * Checks that records leave the waiting state only when the host has named them, whichever upload
 * they belong to. The table of kinds says how to fill, trigger and query each upload, and the
 * table of mishaps says what can go wrong with an answer; the first test runs every pairing. The
 * later tests deal with splitting many records into requests, the order and end of a chain,
 * cookies during a sign-out, and study plans. Waiting rows are read from the database and sent
 * rows from the host's log, so the two can be compared.
 */
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "tests/records/Teaching.h"
#include "ui/records/recordlogintime.h"

namespace {

/// One of the uploads that the host acknowledges row by row.
struct Kind {
    QString action;
    // SQL that must leave at least one row waiting; the test verifies this, as an empty start
    // would prove nothing.
    QString prepare;
    std::function<void(AppDriver&)> trigger;
    QString waiting; ///< Selects a name for each row that has yet to go up.
};

void openRanking(AppDriver& app)
{
    app.tap(rankingButton);
}

// Points and play records are both sent by opening the ranking board, which uploads the points
// first. Access records have no button here, so their trigger calls the upload directly and waits
// for it.
const QList<Kind> kinds{
    {accessUpload,
     "INSERT INTO UserLoginAccessInfo VALUES (1, 'Ann', 'a', '0', 'x', 0), (2, 'Ann', 'b', '0', 'x', 0)",
     [](AppDriver& app) {
         recordlogintime::uploadrecordtoserver();
         app.settle();
     },
     "SELECT id FROM UserLoginAccessInfo WHERE status = 0"},
    {pointUpload, "UPDATE UserInfo SET sub_point = 3", openRanking,
     "SELECT id FROM UserInfo WHERE sub_point > 0"},
    {playUpload, "INSERT INTO ResultRecord (username, status) VALUES ('ann', 0), ('ann', 0)", openRanking,
     "SELECT id FROM ResultRecord WHERE status = 0"},
    {planUpload, "INSERT INTO kx_class_plans VALUES (0, 'A', 1, '1,2', 'ann', 0), (0, 'B', 1, '3', 'ann', 0)",
     [](AppDriver& app) { app.tap("uploadbutton"); }, "SELECT code FROM kx_class_plans WHERE status = 0"},
};

// A null function stands for no network and also tells the test to expect no request. In the error
// and lost cases the body is a proper receipt, so accepting it on its text alone would wrongly
// mark the rows. The partial one names the rows from the second on.
const QList<std::pair<const char*, std::function<Reply(const Request&)>>> mishaps{
    {"no network", nullptr},
    {"error status",
     [](const Request& request) {
         return Reply{receipt(request).body, 500};
     }},
    {"lost answer",
     [](const Request& request) { return Reply{.body = receipt(request).body, .lost = true}; }},
    {"no equals sign", [](const Request& request) { return Reply{receipt(request).body.replace('=', ' ')}; }},
    {"garbled answer", [](const Request&) { return Reply{"<a href=\"\xff|:|::|9:ann|A:1\">=|1|1:ann"}; }},
    {"partial", [](const Request& request) { return receipt(request, 1); }},
};

QStringList sentValues(const AppDriver& app, const QString& action, const QString& list)
{
    QStringList values;
    // Undoes the joining across all requests, giving one value per row in the order sent, so a row
    // that was skipped or sent twice shows up.
    for (const Request& request : app.host.requests(action))
        values += request[list].split('|');
    return values;
}

} // namespace

class UploadsTest : public QObject {
    Q_OBJECT

private slots:
    void onlyWhatTheHostNamesIsMarkedAndTheRestGoesNextTime_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mishap");
        for (int kind = 0; kind < kinds.size(); ++kind) {
            for (int mishap = 0; mishap < mishaps.size(); ++mishap)
                QTest::addRow("%s, %s", qPrintable(kinds[kind].action), mishaps[mishap].first)
                    << kind << mishap;
        }
    }

    void onlyWhatTheHostNamesIsMarkedAndTheRestGoesNextTime()
    {
        QFETCH(int, kind);
        QFETCH(int, mishap);
        const Kind& upload = kinds[kind];
        const auto& [name, script] = mishaps[mishap];
        AppDriver app;
        app.startAs(teacher).execute(upload.prepare);
        const QStringList all = app.rows(upload.waiting);
        QVERIFY(!all.isEmpty());

        // Play records go up only after the points are accepted. The script on the next line comes
        // second so that it replaces this answer when the points themselves are under test.
        acceptAll(app.host, {pointUpload});
        app.host.on(upload.action, script);
        app.host.setOnline(bool(script));
        upload.trigger(app);
        QCOMPARE(app.host.requests(upload.action).size(), script ? 1 : 0);
        // A partial receipt leaves the first row waiting. For the points, which have a single row,
        // it names nothing at all, and the expectation still fits because first(1) is then the
        // whole list.
        QCOMPARE(app.rows(upload.waiting), name == QLatin1String("partial") ? all.first(1) : all);
        QCOMPARE(app.frame("uploadbutton"), 1);

        // With the host back to normal, the same trigger must pick up whatever is still waiting,
        // without the rows being prepared again.
        app.host.setOnline(true);
        acceptAll(app.host, {upload.action});
        upload.trigger(app);
        QCOMPARE(app.rows(upload.waiting), {});
    }

    void fiveThousandPlayRecordsArriveInShortRequests()
    {
        AppDriver app;
        addPlays(app, 5000);
        // The value contains the character that separates rows. It has to go out as a space, or
        // the lists in the request would no longer line up.
        app.execute("UPDATE ResultRecord SET process = 'a|b' WHERE id = 1");
        acceptAll(app.host, {pointUpload, playUpload});
        app.startAs(teacher).tap(rankingButton);

        QCOMPARE(sentValues(app, playUpload, "id"), app.rows("SELECT id FROM ResultRecord WHERE status = 1"));
        QCOMPARE(sentValues(app, playUpload, "process"),
                 app.rows("SELECT replace(process, '|', ' ') FROM ResultRecord"));
        const QList<Request> requests = app.host.requests(playUpload);
        for (const Request& request : requests) {
            // The limit of 2000 covers the address as well as the target. Each request but the
            // last must also exceed 1850, so that rows are packed tightly and not sent in many
            // small requests.
            const qsizetype length = app.host.address().size() + request.target.size();
            QVERIFY(length <= 2000);
            QVERIFY(length > 1850 || &request == &requests.last());
        }
        // One list is asked for on opening the board and another once the whole chain has gone
        // through.
        QCOMPARE(app.host.requests(rankingList).size(), 2);
    }

    void laterRequestsGoAlthoughEarlierOnesAreNotAcknowledged()
    {
        AppDriver app;
        // Gives rows 1 to 100 to another user, row 101 a name too long for any short request, and
        // rows 102 to 104 to the teacher.
        addPlays(app, 100, "other@school.example");
        addPlays(app, 1, QString(3000, 'x'));
        addPlays(app, 3);
        acceptAll(app.host, {pointUpload});
        app.host.on(playUpload, [](const Request& request) {
            // Row 101 cannot fit the limit even alone, and its refusal must not keep the rows
            // behind it from being sent.
            if (request.target.size() > 2000)
                return Reply::error(414);
            // Row 1 is not in this request, so naming it must not mark it.
            return request["username"].startsWith(teacher.email)
                       ? Reply{receipt(request).body + "|1:other@school.example"}
                       : Reply{"result="};
        });
        app.startAs(teacher).tap(rankingButton);
        QCOMPARE(app.rows("SELECT id FROM ResultRecord WHERE status = 1"),
                 QStringList({"102", "103", "104"}));
    }

    void requestsGoOneAfterAnotherAndStopWhenTheHostIsAway()
    {
        AppDriver app;
        addPlays(app, 200);
        acceptAll(app.host, {pointUpload});
        app.host.hold(playUpload);
        app.startAs(teacher).tap(rankingButton);
        // While the first request is unanswered no other may leave, although 200 records are
        // waiting.
        QCOMPARE(app.host.requests(playUpload).size(), 1);
        app.host.on(playUpload, Reply::error(503));
        app.host.release();
        app.settle();
        // After three requests that each met an error the chain gives up and leaves the remaining
        // rows for another time.
        QCOMPARE(app.host.requests(playUpload).size(), 3);
    }

    void everyRequestOfASignOutCarriesTheCookie()
    {
        AppDriver app;
        app.startAs(teacher);
        app.host.on("/cookie", {.headers = "Set-Cookie: session=abc; Path=/\r\n"});
        Http::get(app.host.address() + "/cookie", [](const Http::Answer&) {});
        // Each of these characters takes nine when percent-encoded, so one name needs 450 and nine
        // names need 4050. That is more than one request holds, which makes the upload run in
        // several steps.
        for (int i = 0; i < 9; ++i)
            app.execute("INSERT INTO UserLoginAccessInfo VALUES (NULL, :name, 'a', '0', 'x', 0)",
                        {{":name", QString(50, u'安')}});
        // The cookie has to be stored before the first upload leaves.
        app.settle();

        acceptAll(app.host, {accessUpload});
        recordlogintime::uploadrecordtoserver();
        // Signing out begins while the upload is still under way. The cookie may go only after the
        // last request, and each of the nine rows is still sent just once.
        UserServer().signoutaccount([](int) {});
        app.settle();
        QCOMPARE(sentValues(app, accessUpload, "access_id").size(), 9);
        QVERIFY(app.host.requests(accessUpload).size() > 1);
        for (const Request& request : app.host.requests(accessUpload))
            QCOMPARE(request.headers["cookie"], "session=abc");
    }

    void studyPlansAreMarkedOnlyWhenTheyWereSent()
    {
        AppDriver app;
        // With no plans waiting, the button sends nothing and stays on its first frame.
        app.startAs(teacher).tap("uploadbutton");
        QVERIFY(app.host.requests().isEmpty());
        QCOMPARE(app.frame("uploadbutton"), 1);

        const QStringList lessons = app.rows("SELECT id FROM TeachingLesson LIMIT 3");
        UserServer().insertStudyLog(lessons[0] + '|' + lessons[2] + '|');
        UserServer().insertStudyLog(lessons[1] + '|' + lessons[2] + '|');
        // Reads a column in insertion order and joins it the way the request does, so table and
        // request can be compared directly.
        const auto list = [&](const QString& column) {
            return app.rows("SELECT " + column + " FROM kx_class_plans ORDER BY rowid").join('|');
        };
        app.host.hold();
        app.tap("uploadbutton");
        QVERIFY(app.at("uploadbutton").shows(app.at("uploadbutton").frameOf("uploadstart")));
        QCOMPARE(app.host.lastRequest().variables, Variables({{"kxlessonids", list("lesson_ids")},
                                                              {"codes", list("code")},
                                                              {"plevel", list("plevel")},
                                                              {"username", list("username")},
                                                              {"classid", "0"},
                                                              {"action", planUpload}}));

        // All three plans end in the same lesson, so one item names them all.
        UserServer().insertStudyLog(lessons[2] + '|');
        app.host.on(planUpload, [](const Request& request) { return receipt(request, 1); });
        app.host.release();
        app.settle();
        // The receipt names only the second plan sent, yet both are marked because the same item
        // fits both. The third plan fits it too but was added after the request had left, so it
        // has to stay at 0.
        QCOMPARE(list("status"), "1|1|0");
        QCOMPARE(app.frame("uploadbutton"), 1);
    }
};

QTEST_MAIN(UploadsTest)
#include "UploadsTest.moc"
