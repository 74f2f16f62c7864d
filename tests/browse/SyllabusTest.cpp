/*
 * Runs the application up to its syllabus page and checks the three lesson tabs, the scrolling
 * lesson list, the recorded plan and the playing of a lesson. showSyllabus() stores a made-up
 * syllabus in Config::CurrentSyllabus and enters the page, which builds its tabs from it. Clips
 * are then found by path, such as "TEST/dgbg/4", where the last part is a lesson id or a group
 * title. The last test calls showiconbut::iconPath() directly.
 */
#include "core/data/Config.h"
#include "platform/media/Bitmap.h"
#include "tests/support/AppDriver.h"
#include "ui/browse/dragbg.h"
#include "ui/browse/showiconbut.h"

#include <QTest>

namespace {

/// A type with groups of these sizes, "G1" and so on. Lesson ids count up from `id`; lesson 7 plays "7.swf".
LessonTypeModel typeOf(const QString& title, qint64 id, const QList<int>& groupSizes)
{
    // The id runs on across groups: typeOf("TEST", 1, {3, 2}) puts lessons 1 to 3 in G1, and 4 and
    // 5 in G2.
    LessonTypeModel type{title};
    for (const int size : groupSizes) {
        LessonGroupModel group{QString("G%1").arg(type.groupList.size() + 1)};
        for (int i = 0; i < size; ++i, ++id)
            group.lessonList.append(
                {.id = id, .lesson_icon = "song.png", .lesson_file = QString("%1.swf").arg(id)});
        type.groupList.append(group);
    }
    return type;
}

void showSyllabus(AppDriver& app, const QList<LessonTypeModel>& types)
{
    // The syllabus has to be in place before the page is entered; the frame after that lets the
    // page build itself.
    Config::CurrentSyllabus = SyllabusModel{.lessonTypeList = types};
    app.root().gotoAndStop(RootState::Syllabus);
    app.advanceFrames(1);
}

// Frame 1 is a closed tab, 2 an open one and 3 a tab without lessons.
QList<int> tabStates(const AppDriver& app)
{
    return {app.frame("INTRO"), app.frame("LESSON"), app.frame("TEST")};
}

} // namespace

class SyllabusTest : public QObject {
    Q_OBJECT

private slots:
    void oneAvailableTabIsOpenAtATime()
    {
        AppDriver app;
        showSyllabus(app.start(), {typeOf("INTRO", 1, {2}), typeOf("LESSON", 11, {3})});
        QCOMPARE(tabStates(app), QList({1, 1, 3}));
        // TEST has no lessons, so the tap on it must neither open it nor close INTRO.
        app.tap("INTRO/clickarea").tap("TEST/clickarea");
        QCOMPARE(tabStates(app), QList({2, 1, 3}));
        // Two lessons leave candrag off, while the three of LESSON turn it on.
        QVERIFY(!dragbg::candrag);
        app.tap("LESSON/clickarea");
        QCOMPARE(tabStates(app), QList({1, 2, 3}));
        QVERIFY(dragbg::candrag);
        QVERIFY(app.canTap("LESSON/dgbg/13") && !app.canTap("LESSON/nn") && !app.canTap("LESSON/pp"));
        app.tap("LESSON/clickarea");
        QCOMPARE(tabStates(app), QList({1, 1, 3}));

        // A tab that was left open starts closed at the next visit.
        app.tap("INTRO/clickarea").tap("lessonBack");
        QVERIFY(app.state() == RootState::Main && !app.find("INTRO") && !app.find("LESSON")
                && !app.find("TEST"));
        // A tap toggles a tab. Had INTRO kept its open state, this tap would close it and its
        // frame would be 1.
        showSyllabus(app, {typeOf("INTRO", 1, {2})});
        app.tap("INTRO/clickarea");
        QCOMPARE(tabStates(app), QList({2, 3, 3}));
    }

    void thePlanListsEveryLessonOnce()
    {
        AppDriver app;
        const QString plans = "SELECT lesson_ids, username, status FROM kx_class_plans";
        showSyllabus(app.startAs(teacher), {});
        // A syllabus without lessons must not write a plan row either.
        QCOMPARE(tabStates(app), QList({3, 3, 3}));
        QCOMPARE(app.rows(plans), QStringList());

        // The second visit brings the same lessons, so the row count stays at one. The row also
        // holds lesson 4001105, whose type OTHER has none of the three tabs.
        for (int visit = 0; visit < 2; ++visit) {
            app.tap("lessonBack");
            showSyllabus(app, {typeOf("LESSON", 4001101, {1, 1}), typeOf("OTHER", 4001105, {1})});
            QCOMPARE(app.rows(plans), {"4001101,4001102,4001105|ann@school.example|0"});
        }
    }

    void groupsAreLaidOutFromTheTop()
    {
        AppDriver app;
        showSyllabus(app.start(), {typeOf("TEST", 1, {3, 2})});
        // Opens, closes and opens again, so clips left from the first opening would show up twice
        // in the layout.
        app.tap("TEST/clickarea").tap("TEST/clickarea").tap("TEST/clickarea");

        QStringList layout;
        for (const Clip* clip : app.at("TEST/dgbg").childClips())
            layout.append(QString("%1 at %2,%3").arg(clip->name()).arg(clip->x()).arg(clip->y()));
        // Lessons sit 60 apart, starting 10 below their group's top. G1 is 3 * 60 + 15 = 195 high
        // and G2 starts 5 below it, at 200. G2 is 2 * 60 + 15 = 135 high, which gives the 335
        // checked below.
        QCOMPARE(layout.join("; "),
                 "1 at 15,10; 2 at 15,70; 3 at 15,130; G1 at 0,0; 4 at 15,210; 5 at 15,270; G2 at 0,200");
        QCOMPARE(app.at("TEST/dgbg/G1").size(), QSizeF(80, 195));
        QCOMPARE(app.at("TEST/dgbg").displayHeight(), 335);
        // A group lies behind the lessons, even those of another group.
        QVERIFY(app.at("TEST/dgbg/G2").z() < app.at("TEST/dgbg/1").z());
        QVERIFY(!app.at<Bitmap>("TEST/dgbg/1/picture").image().isNull());
        // Lesson 5 exists but cannot be tapped until the list has been scrolled.
        QVERIFY(app.canTap("TEST/dgbg/3") && !app.canTap("TEST/dgbg/5"));
    }

    void theArrowsScrollWhileHeldAndUpToTheLimits_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("top");
        QTest::newRow("INTRO") << "INTRO" << 267;
        QTest::newRow("LESSON") << "LESSON" << 174;
        QTest::newRow("TEST") << "TEST" << 86;
    }

    void theArrowsScrollWhileHeldAndUpToTheLimits()
    {
        QFETCH(QString, tab);
        QFETCH(int, top);
        AppDriver app;
        showSyllabus(app.start(), {typeOf(tab, 1, {3, 2})});
        // Gives the list's distance from its starting height, then the frames of both arrows. An
        // arrow is on frame 2 while the list can still move its way and on frame 1 at the limit.
        const auto scrollState = [&] {
            return QList{int(app.at(tab + "/dgbg").y()) - top, app.frame(tab + "/pp"),
                         app.frame(tab + "/nn")};
        };
        app.tap(tab + "/clickarea");
        QCOMPARE(scrollState(), QList({0, 1, 2}));

        app.press(tab + "/nn").advanceFrames(3);
        app.moveTo({700, 100}).advanceFrames(3);
        QCOMPARE(scrollState(), QList({-15, 2, 2}));
        // Three seconds are more than the list needs, so it must stop at its limit of -170. There
        // nn goes to frame 1 and lesson 5 comes within reach.
        app.release().press(tab + "/nn").advance(3s);
        QCOMPARE(scrollState(), QList({-170, 2, 1}));
        QVERIFY(app.canTap(tab + "/dgbg/5"));
        app.release().press(tab + "/pp").advance(3s);
        QCOMPARE(scrollState(), QList({0, 1, 2}));

        // A second finger may close the tab while the list is moving.
        app.release().press(tab + "/nn").at(tab + "/clickarea").activate();
        // Gives the scrolling time to go on after its list has gone.
        app.advance(1s);
        QVERIFY(!app.find(tab + "/dgbg"));
    }

    void aPressPlaysTheLessonForAPointWithoutARecord()
    {
        AppDriver app;
        app.installMovies({{"1.swf", AppDriver::movie("Item {}")}});
        showSyllabus(app.startAs(student), {typeOf("INTRO", 1, {1, 1})});
        QCOMPARE(app.text("userpoint"), "500");
        const auto texts = [&] {
            return QStringList{app.text("giventitle"), app.text("texttext"), app.text("userpoint")};
        };

        // No movie is installed for lesson 2, so the tap changes the texts but costs no point.
        app.tap("INTRO/clickarea").tap("INTRO/dgbg/2");
        QCOMPARE(texts(), QStringList({"G2", "swfpath=1a", "500"}));
        // The press alone starts lesson 1 and takes the point, 500 to 499; the release comes
        // later.
        app.press("INTRO/dgbg/1");
        QCOMPARE(texts(), QStringList({"G1", "clickshow3", "499"}));
        const Clip& movie = app.at("movie");
        QCOMPARE(movie.mapRectToScene(movie.bounds()).toRect(), QRect(160, 0, 736, 552));
        QCOMPARE(app.rows("SELECT * FROM ResultRecord"), QStringList());

        app.release().tap("lessonBack");
        QVERIFY(app.state() == RootState::Main && !app.find("movie"));
    }

    void iconsComeOnlyFromTheShippedFolder_data()
    {
        const QString hosted = Config::imageHost + "/ZUPRA/icon/";
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("path");
        QTest::newRow("name") << "song.png"
                              << "res/icon/song.png";
        QTest::newRow("address") << hosted + "en/song.png"
                                 << "res/icon/en/song.png";
        // An address on another host is treated as a relative name below res/icon, where its
        // double slash shrinks to one.
        QTest::newRow("other host") << "http://other.example/a.png"
                                    << "res/icon/http:/other.example/a.png";
        QTest::newRow("climbing name") << "../book/cover-4001.png"
                                       << "";
        // After the host part is cut, "en/.." cancels out and three steps up remain. They lead out
        // of res/icon, so there is no path.
        QTest::newRow("climbing address") << hosted + "en/../../../../etc/a.png"
                                          << "";
    }

    void iconsComeOnlyFromTheShippedFolder()
    {
        QFETCH(QString, icon);
        QTEST(showiconbut::iconPath(icon).value_or(""), "path");
    }
};

QTEST_MAIN(SyllabusTest)
#include "SyllabusTest.moc"
