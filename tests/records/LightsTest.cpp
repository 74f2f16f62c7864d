/*
 * Uses the lights as teacher, student and guest and compares three things: the light on the
 * screen, the rows stored on the device and the request sent to the host. A teacher's mark belongs
 * to the class in Config::currentclassid, which a tap on the chooser moves on, whereas a student's
 * lights come from the base rows of UnlockLesson. The last tests step the clock to catch the
 * painter, which fills a panel some time after it opens.
 */
#include "core/data/Config.h"
#include "core/data/Modules.h"
#include "tests/records/Teaching.h"
#include "ui/records/chooseclass.h"
#include "ui/records/lightmv.h"

namespace {

const QString lightA = "CL_1A_M1_A";

// The path of a numbered light inside the panel of ButtonA: 2 gives ButtonA/CL_1A_M1_A_2.
QString itemOfA(int number)
{
    return QString("ButtonA/CL_1A_M1_A_%1").arg(number);
}

void openA(AppDriver& app)
{
    app.tap(menu + Modules::withCode("1AM1A")->opener);
}

} // namespace

/// The lights, the class chooser and the light painter.
class LightsTest : public QObject {
    Q_OBJECT

private slots:
    void aTeachersTapIsStoredAndSentOnce()
    {
        AppDriver app;
        app.startAs(teacher);
        // Setting the light up again and again must not add further tap handlers, or the one tap
        // below would send more than one request.
        for (int i = 0; i < 10; ++i)
            app.at<lightmv>(menu + lightA).getlight();

        app.tap(menu + lightA);
        QVERIFY(isLit(app, lightA));
        QCOMPARE(classRows(app), {"CL_1A_M1_A|5|Yes"});
        QCOMPARE(app.host.requests().size(), 1);
        QCOMPARE(app.host.lastRequest().method, "GET");
        QCOMPARE(app.host.lastRequest().path, "/ZUPRA_v3/teaching_apps_service_new.asp");
        QCOMPARE(app.host.lastRequest().variables, Variables({{"username", teacher.email},
                                                              {"id", lightA},
                                                              {"stagename", "Phonics"},
                                                              {"process", "Yes"},
                                                              {"classid", "5"},
                                                              {"action", statusUpload}}));

        // The tap has stored a row for class 5 already, so this makes a duplicate. Both are
        // switched together and sent as No|No, one status for each row, while class 7 keeps its
        // Yes.
        addStatus(app, lightA, "5", "Yes");
        addStatus(app, lightA, "7", "Yes");
        app.tap(menu + lightA);
        QVERIFY(!isLit(app, lightA));
        QCOMPARE(classRows(app), QStringList({"CL_1A_M1_A|5|No", "CL_1A_M1_A|5|No", "CL_1A_M1_A|7|Yes"}));
        QCOMPARE(app.host.lastRequest()["process"], "No|No");
    }

    void aLightThatCannotBeStoredKeepsItsStateAndSendsNothing()
    {
        AppDriver app;
        addStatus(app, lightA, "5", "Yes");
        app.startAs(teacher);
        // Light A has a row to update and the second light has none, so it needs an insert; both
        // kinds of write have to fail.
        app.failWrites("UPDATE ON UnlockLesson");
        app.failWrites("INSERT ON UnlockLesson");
        app.tap(menu + lightA).tap(menu + "CL_1A_M1_B");
        QVERIFY(isLit(app, lightA));
        QVERIFY(!isLit(app, "CL_1A_M1_B"));
        QVERIFY(app.host.requests().isEmpty());
    }

    void aChildsTapOnALightGoesToTheTileBeneath_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("guest") << false;
        QTest::newRow("student") << true;
    }

    void aChildsTapOnALightGoesToTheTileBeneath()
    {
        QFETCH(bool, signedIn);
        AppDriver app;
        signedIn ? app.startAs(student) : app.start();
        // Taps by position and not by name, because the light lets the tap through and the tile
        // under it takes it.
        app.tapAt(app.at(menu + lightA).mapToItem(&Stage::instance(), {10, 18}));
        QCOMPARE(app.frame(menu + "ButtonA"), 2);
        QVERIFY(!isLit(app, lightA));
        QVERIFY(classRows(app).isEmpty());
    }

    void aTeacherWithoutClassesMarksUnderNull()
    {
        AppDriver app;
        app.startAs({"new@school.example", "New", "teacher", "new"});
        app.at("classset").activate();
        app.tap(menu + lightA);
        // With no class chosen, the class is stored as the word null but goes out as NaN.
        QCOMPARE(classRows(app), {"CL_1A_M1_A|null|Yes"});
        QCOMPARE(app.host.lastRequest()["classid"], "NaN");
    }

    void theChooserGoesRoundTheClassesAndAllLightsFollow()
    {
        AppDriver app;
        addStatus(app, lightA, "5", "Yes");
        addStatus(app, "CL_1A_M1_A_2", "5", "Yes");
        addStatus(app, "CL_3B_M10", "7", "Yes");
        app.startAs(teacher);
        QVERIFY(isLit(app, lightA));
        openA(app);
        QVERIFY(isLit(app, itemOfA(2)));
        // Choosing the default once more must not move the class on: the next tap still leads from
        // the first class to the second.
        app.at<chooseclass>("classset").setdefaultclass();

        app.tap("classset");
        QCOMPARE(app.text("classset/classname"), "Bluebell");
        QVERIFY(!isLit(app, lightA) && !isLit(app, itemOfA(2)) && isLit(app, "CL_3B_M10"));
        app.tap(menu + itemOfA(2));
        QCOMPARE(classRows(app).last(), "CL_1A_M1_A_2|7|Yes");

        app.tap("classset");
        QCOMPARE(Config::currentclassid, "9");
        // The third class is the last, so this tap comes round to the first, class 5.
        app.tap("classset");
        QCOMPARE(app.text("classset/classname"), "Sunflower");
        QVERIFY(isLit(app, lightA) && !isLit(app, "CL_3B_M10"));
    }

    void aStudentCannotChooseAClass()
    {
        AppDriver app;
        app.startAs(student).execute("INSERT INTO class (classid, classname) VALUES (5, 'Sunflower')");
        app.at("classset").activate();
        QVERIFY(!Config::currentclassid);
    }

    void aPupilSeesHerMarksWheneverTheMainScreenIsEntered()
    {
        AppDriver app;
        app.execute("UPDATE UnlockLesson SET lessonstatus = 'Yes' WHERE lessonid = :light",
                    {{":light", lightA}});
        app.startAs(student);
        QVERIFY(isLit(app, lightA) && !isLit(app, "CL_1A_M1_B"));
        app.tap("btnBack").jump(5s);
        QCOMPARE(app.state(), RootState::Main);
        QVERIFY(isLit(app, lightA));
    }

    void aStudentsPanelIsPaintedOnceFromTheBaseRows()
    {
        AppDriver app;
        app.startAs(student).execute(
            "UPDATE UnlockLesson SET lessonstatus = 'Yes' WHERE lessonid = 'CL_1A_M1_A_9'");
        openA(app);
        // The panel is painted 500 ms after it opens: not yet at 499, and one more millisecond
        // does it.
        app.advance(499ms);
        QVERIFY(!isLit(app, itemOfA(9)));
        app.advance(1ms);
        QVERIFY(isLit(app, itemOfA(9)) && !isLit(app, itemOfA(1)));

        app.execute("UPDATE UnlockLesson SET lessonstatus = 'Yes'");
        // The painter has finished with the panel, so rows changed afterwards stay unseen even
        // after five seconds.
        app.advance(5s);
        QVERIFY(!isLit(app, itemOfA(1)));
    }

    void thePainterWaitsForAUserAndForRowsOfTheCurrentClass()
    {
        AppDriver app;
        app.start().execute("UPDATE UnlockLesson SET lessonstatus = 'Yes'");
        addStatus(app, "CL_1A_M1_A_1", "7", "Yes");
        openA(app);
        app.advance(2s);
        Config::CurrentUser = UserInfo{.username = teacher.email, .acctype = "teacher"};
        Config::currentclassid = "5";
        // There is a user and a class now, but the only class row is of class 7, so the painter
        // goes on waiting.
        app.advance(2s);
        QVERIFY(!isLit(app, itemOfA(1)));

        addStatus(app, "CL_1A_M1_A_3", "5", "Yes");
        // The first row of class 5 ends the wait. Item 1 stays dark in spite of its Yes in the
        // base rows and in class 7.
        app.advance(500ms);
        QVERIFY(isLit(app, itemOfA(3)) && !isLit(app, itemOfA(1)));
    }
};

QTEST_MAIN(LightsTest)
#include "LightsTest.moc"
