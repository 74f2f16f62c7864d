/*
 * Runs small QML movies inside the whole app to check how a lesson is looked up, loaded, shown,
 * paid for, recorded and closed. The movies are installed first, then launch() taps one fixed menu
 * item, so the movie it starts has to be stored under lessonPath; other names are reached through
 * reload_func. Afterwards the cases compare the status text, the points, the database rows and the
 * sound state. Several movies call back into the app through Stage.root, which lets them replace
 * or close themselves while their own code is still running.
 */
#include "core/data/Config.h"
#include "platform/media/Sound.h"
#include "tests/support/AppDriver.h"
#include "ui/menu/scrollMenuMC.h"

#include <QTest>

namespace {

const QString lessonPath = "lesson/a_listening_a.swf";

/// Sounds for ever, and reaches beyond its stage.
const QByteArray noisy = R"(Rectangle { width: 900; height: 900; color: "red"
    Sound { id: sound; source: "zoom2.opus"; onFinished: play() }
    Timer { interval: 100; repeat: true; running: true; onTriggered: console.log("still running") }
    Component.onCompleted: sound.play() })";

// Works both from a fresh menu and after a closed lesson: the opener is tapped only if it can be
// reached, otherwise the panel is taken to be open already.
void launch(AppDriver& app)
{
    if (app.canTap("menuMC/scrollMenu/ButtonA_Btn"))
        app.tap("menuMC/scrollMenu/ButtonA_Btn");
    app.tap("menuMC/scrollMenu/ButtonA/Alphabet");
}

} // namespace

class PlayerTest : public QObject {
    Q_OBJECT

private slots:
    void aLessonPlaysUsesAPointAndCloses()
    {
        AppDriver app;
        // The row under the upper-case path has to win, because the row with the path as written
        // holds no movie and would fail to load.
        app.installMovies(
            {{"other", "bytes"}, {lessonPath.toUpper(), AppDriver::movie(noisy)}, {lessonPath, "later row"}});
        app.startAs(student);
        Config::loginaccessUsername = "DEMO_1";
        // Both numbers come back in the record below as 3::101.25, just as the user name set above
        // does.
        Config::storeLocation(3, 101.25);
        launch(app);

        const Clip& movie = app.at("movie");
        // The movie draws 900 by 900 but is cut to 736 by 552. The right edge lies at 160 + 736 =
        // 896, so pixel 894 is red and pixel 898 is not.
        QCOMPARE(movie.mapRectToScene(movie.bounds()).toRect(), QRect(160, 0, 736, 552));
        QCOMPARE(app.screenshot().pixelColor(894, 300), QColor(Qt::red));
        QVERIFY(app.screenshot().pixelColor(898, 300) != QColor(Qt::red));
        QCOMPARE(QStringList({app.text("texttext"), app.text("userpoint"), *Config::swfPath}),
                 QStringList({"clickshow3", "499", "4"}));
        QCOMPARE(app.rows("SELECT * FROM ResultRecord"),
                 {"1|Literature|1|tom@home.example|a_listening_a|3::101.25|DEMO_1|0"});
        // While the movie is up, the menu beneath it must be out of reach.
        QVERIFY(!app.canTap("menuMC/scrollMenu/ButtonA/Sing"));

        app.advance(1s);
        QVERIFY(Sound::anyPlaying());
        app.tap("closeMC/close_btn");
        // The movie logs a line every 100 ms. Counting after the close and again a second later
        // would show about ten more lines if it were merely hidden and still running.
        const qsizetype logged = app.log.lines().size();
        app.advance(1s);
        QVERIFY(!app.find("movie") && !app.canTap("closeMC/close_btn") && !Sound::anyPlaying());
        QCOMPARE(app.log.lines().size(), logged);

        launch(app);
        // The first launch left "4" here, so the second takes off one more.
        QCOMPARE(Config::swfPath, "3");
        // Leaving for the start state without the close button has to remove the movie and its
        // sound as well.
        app.root().gotoAndStop(RootState::Start);
        QVERIFY(!app.find("movie") && !Sound::anyPlaying());
    }

    void aFailedLaunchCostsNoPoint_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("status");
        const QByteArray sound = AppDriver::movie("Item {}");
        QByteArray damaged = sound;
        // Flips one bit and keeps the length, so only a check of the content can notice the
        // damage.
        damaged[damaged.size() - 20] ^= 1;

        QTest::newRow("no file")
            << QByteArray() << ""
            << "swfpath=false:Android/obb/org.phonics.app/main.29000000.org.phonics.app.obb";
        // The name differs from the stored path in case alone and must not be found, so the lookup
        // does not simply ignore case.
        QTest::newRow("no row") << sound << "name = 'Lesson/A_listening_a.swf'"
                                << "swfpath=1a";
        // The size is 2^32 - 1, far more than the installed file holds.
        QTest::newRow("beyond the end") << sound << "size = 4294967295"
                                        << "clickshow2";
        // SQLite works out both right-hand sides from the old row, so "begin" receives the former
        // size and not the new 0. The column name is quoted because BEGIN is an SQL keyword.
        QTest::newRow("nothing left") << sound << R"("begin" = size, size = 0)"
                                      << "clickshow2";
        QTest::newRow("cut") << sound << "size = size - 1"
                             << "swfpath=5";
        QTest::newRow("damaged") << damaged << ""
                                 << "swfpath=5";
        QTest::newRow("foreign") << QByteArray(200, 'x') << ""
                                 << "swfpath=5";
        QTest::newRow("does not compile") << AppDriver::movie("Item { nonsense }") << ""
                                          << "swfpath=5";
        QTest::newRow("not visual") << AppDriver::movie("QtObject {}") << ""
                                    << "swfpath=5";
    }

    void aFailedLaunchCostsNoPoint()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, change);
        QFETCH(QString, status);
        AppDriver app;
        app.installMovies({{lessonPath, bytes}});
        // Empty bytes stand for the case in which the whole expansion file is gone.
        if (bytes.isEmpty())
            QFile::remove(AppDriver::expansionFile());
        if (!change.isEmpty())
            app.execute("UPDATE LessonFileList SET " + change);
        launch(app.startAs(student));

        QCOMPARE(app.text("texttext"), status);
        QVERIFY(!app.find("movie") && !app.canTap("closeMC/close_btn"));
        // NULL means that no point was charged; a paid launch leaves 1 here.
        QCOMPARE(app.rows("SELECT sub_point FROM UserInfo"), {"NULL"});
        // A bad byte range, reported as clickshow2, is refused before anything is recorded. The
        // other failures come to light after the record is written, so they leave one row.
        QCOMPARE(app.rows("SELECT id FROM ResultRecord").size(), status == "clickshow2" ? 0 : 1);
    }

    void aMovieReplacedWhileItLoadsIsRecordedButFree()
    {
        AppDriver app;
        app.installMovies({{"first", AppDriver::movie(noisy)},
                           {"second", AppDriver::movie("Item {}")},
                           {"tail", "ignored"}});
        // The second movie must load even so: a size of 0 does not mean an empty movie, and bytes
        // that follow the movie do no harm.
        app.execute("UPDATE LessonFileList SET size = 0");
        app.startAs(student);
        scrollMenuMC::reload_func("first");
        // Nothing settles between the two calls, so the first movie is still loading when the
        // second replaces it.
        scrollMenuMC::reload_func("second");
        app.settle();
        QVERIFY(app.find("movie") && !Sound::anyPlaying());
        // The query pairs every record with the single user row. Two lines therefore mean two
        // records, and the 1 in both is the same single point.
        QCOMPARE(app.rows("SELECT process, sub_point FROM ResultRecord, UserInfo"),
                 QStringList({"s5_vocab|1", "s5_vocab|1"}));
    }

    // The first movie goes on after reload_func with late.play() and a new width, although it has
    // already been replaced.
    void aMovieMayReplaceItselfFromItsOwnCode()
    {
        AppDriver app;
        app.installMovies({
            {lessonPath, AppDriver::movie(R"(MouseArea { width: 400; height: 300
                Sound { id: late; source: "zoom2.opus" }
                onPressed: { Stage.root.child("menuMC").child("scrollMenu").reload_func("forward"); late.play(); width = 1 } })")},
            {"forward",
             AppDriver::movie(R"(Item { Component.onCompleted: Stage.root.reload_func("last") })")},
            {"last", AppDriver::movie(R"(Text { text: "arrived" })")},
        });
        launch(app.start());
        app.tap("movie");
        QCOMPARE(app.texts("movie"), {"arrived"});
        // The menu's own sound is the only one played; zoom2 is absent, so the replaced movie
        // stayed silent.
        QCOMPARE(app.devices.played, {"zoom3"});
        // One launch leaves 999, as the 1099 after a gift of 100 in a later case shows. Three
        // movies thus cost two points: "forward" gives way before it has finished loading and
        // stays free.
        QCOMPARE(app.text("userpoint"), "998");
        QCOMPARE(app.rows("SELECT id FROM ResultRecord"), {});
    }

    void aMovieThatIsClosedHasNoLastWord()
    {
        AppDriver app;
        // This movie asks for "next" at three moments of its end: when it is hidden, when its
        // sound stops and when it is destroyed.
        app.installMovies({{lessonPath, AppDriver::movie(R"(Item {
            function next() { Stage.root.reload_func("next") }
            Repeater { model: 1; Item { Sound { source: "zoom2.opus"; Component.onCompleted: play(); onPlayingChanged: if (!playing) next() } } }
            onVisibleChanged: if (!visible) next()
            Component.onDestruction: next() })")},
                           {"next", AppDriver::movie("Item {}")}});
        launch(app.startAs(student));
        app.tap("closeMC/close_btn").advance(1s);
        QVERIFY(!app.find("movie") && !app.canTap("closeMC/close_btn"));
        // One row with one point shows that none of those requests started or recorded another
        // movie.
        QCOMPARE(app.rows("SELECT process, sub_point FROM ResultRecord, UserInfo"), {"a_listening_a|1"});
    }

    void aMovieMayCloseItselfAsItComesOnScreen()
    {
        AppDriver app;
        // The window changes as the movie enters the scene, so close_func runs in the middle of
        // the launch. The launch must not bring up the close button afterwards.
        app.installMovies({{lessonPath, AppDriver::movie(R"(Item {
            Window.onWindowChanged: Stage.root.child("menuMC/scrollMenu").close_func() })")}});
        launch(app.start());
        QVERIFY(!app.find("movie") && !app.canTap("closeMC/close_btn"));
        QCOMPARE(app.rows("SELECT sub_point FROM UserInfo"), {"NULL"});
    }

    void aMovieReachesTheAppsOperationsAndSurvivesItsOwnErrors()
    {
        AppDriver app;
        // The movie ends its handler with a call to an undefined function, which raises a QML
        // warning.
        app.expectsQmlWarnings = true;
        app.host.on("firsttimelaunch", ScriptedHost::Reply::state(7));
        // Mixes proper calls with bad input: a playing clip of zero frames, two Frames for frame
        // 1, and an undefined list with a count of 1 / 0, which is Infinity and must not hang the
        // app.
        app.installMovies({{lessonPath, AppDriver::movie(R"(Text { id: report
            Sqlite { id: db }
            UserServer { id: server }
            Clip { totalFrames: 0; playing: true; Frame { on: [1] } Frame { on: [1]; QtObject {} } }
            Component.onCompleted: {
                server.addUserPoint100()
                db.ExecuteSql('INSERT INTO UserResult (username, bookid) VALUES (:name, :book)',
                              [':name', ':book'], [Helper.getOS(), 4])
                const row = db.SelectArray('SELECT username, bookid FROM UserResult')[0]
                text = [row.username, row.bookid, db.SelectArray('SELECT * FROM class') === null].join()
                server.firsttimelaunch('movie', state => report.text += state)
                Helper.getRandomArray(report.misspelt, 1 / 0, 1)
                noSuchFunction()
            } })")}});
        launch(app.start());
        app.advanceFrames(2);
        // The join gives "linux,4,true", the last part being true because a query on a missing
        // table yields null. The server's reply then appends 7, even though the handler has failed
        // in the meantime.
        QCOMPARE(app.texts("movie"), {"linux,4,true7"});
        QCOMPARE(app.text("userpoint"), "1099");
    }

    void aDeviceWithoutSoundIsToldSoOncePerStart()
    {
        const QString notice = "No sound here: these lessons need sound to teach.";
        AppDriver app;
        app.devices.hasSound = false;
        // The notice is expected after the first start, not at a second lesson in the same run,
        // and again after a restart.
        for (const bool restarted : {true, false, true}) {
            if (restarted)
                app.start();
            launch(app);
            app.advance(2s);
            QCOMPARE(app.texts("movie").contains(notice), restarted);
            app.tap("closeMC/close_btn").advance(1s);
        }
    }

    // Last: a movie counts as seen before for the rest of the run.
    void onAWideScreenALessonDimsTheBarsBesideTheStageToo()
    {
        AppDriver app(QSize(2340, 1080));
        app.installMovies({{lessonPath, AppDriver::movie(noisy)}});
        app.start();
        const QPoint inTheBar(40, 540);
        const int bright = app.screenshot().pixelColor(inTheBar).lightness();
        launch(app);
        QVERIFY(app.find("movie"));
        // Lightness runs from 0 to 255, and the bar must lose more than 60 of it. After the close
        // it has to return to exactly the earlier value.
        QVERIFY(app.screenshot().pixelColor(inTheBar).lightness() < bright - 60);
        app.tap("closeMC/close_btn").advance(1s);
        QCOMPARE(app.screenshot().pixelColor(inTheBar).lightness(), bright);
    }
};

QTEST_MAIN(PlayerTest)
#include "PlayerTest.moc"
