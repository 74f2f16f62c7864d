/*
 * Follows a user through the package chooser, the main screen's courses and side bar, the lesson
 * list and a lesson, and checks the screen state and the chosen subject, course or syllabus on the
 * way. Most steps are taps by instance path on an app started inside the test. Exit confirmations
 * lack a name, so helpers find them by their button and tap them by position.
 */
#include "core/Helper.h"
#include "core/data/Config.h"
#include "tests/support/AppDriver.h"
#include "ui/browse/BookCourseList.h"
#include "ui/browse/Packages.h"

#include <QTest>
#include <QTimer>

// Qt Test needs the type registered before it can be a column of test data.
Q_DECLARE_METATYPE(StageDriver::Pointer)

namespace {

const QString carousel = "menuMC/shelf/carousel";

AppDriver& showChooser(AppDriver& app)
{
    // The chooser is entered by jumping to its state, without the taps that would lead there. The
    // app is returned so that calls can chain.
    app.root().gotoAndStop(RootState::Packages);
    return app;
}

/// The confirmations have no name, so each is known by its button.
QList<Clip*> confirmations(const AppDriver& app)
{
    QList<Clip*> clips = app.root().childClips();
    clips.removeIf([](const Clip* clip) { return !clip->child("cancel_but"); });
    return clips;
}

void tapIn(AppDriver& app, const Clip& confirmation, const QString& name)
{
    // The button must exist in the confirmation, since the pointer is used unchecked.
    const Clip& button = *confirmation.child(name);
    app.tapAt(button.mapToScene(button.boundingRect().center()));
}

} // namespace

class BrowsingTest : public QObject {
    Q_OBJECT

private slots:
    void fromTheMainScreenToALessonAndBack_data()
    {
        QTest::addColumn<StageDriver::Pointer>("pointer");
        QTest::addColumn<QString>("system");
        QTest::newRow("mouse") << StageDriver::Pointer::Mouse << "Linux";
        QTest::newRow("finger") << StageDriver::Pointer::Finger << "Linux";
        QTest::newRow("mouse on Windows") << StageDriver::Pointer::Mouse << "Windows";
        QTest::newRow("finger on Windows") << StageDriver::Pointer::Finger << "Windows";
    }

    void fromTheMainScreenToALessonAndBack()
    {
        QFETCH(StageDriver::Pointer, pointer);
        QFETCH(QString, system);
        AppDriver app;
        app.pointer = pointer;
        // The pointer and the system are set before the app starts, so the whole run uses them.
        Helper::setSystemDescription(system);
        const QString lastLesson = "4002408";
        // The file name comes from the app's own lesson table, and an empty item takes the movie's
        // place, so the test does not depend on what a real lesson contains.
        app.installMovies({{app.rows("SELECT lesson_file FROM kx_lesson WHERE id = " + lastLesson).value(0),
                            AppDriver::movie("Item {}")}});

        app.startAs(teacher).tap("courseList/silver").advanceFrames(1);
        app.drag({560, 240}, {420, 250}).advance(1s);
        app.tapAt({560, 240}).advance(1s);
        app.tapAt({650, 310});
        QCOMPARE(app.state(), RootState::Syllabus);
        QCOMPARE(Config::CurrentSyllabus->id, 40024);

        app.tap("LESSON/clickarea");
        // The lesson is out of reach at first. Holding LESSON/nn for two seconds brings it to
        // where it can be tapped.
        QVERIFY(!app.canTap("LESSON/dgbg/" + lastLesson));
        app.press("LESSON/nn").advance(2s);
        app.release().tap("LESSON/dgbg/" + lastLesson);
        QVERIFY(app.find("movie"));
        app.tap("closeMC/close_btn");
        QVERIFY(!app.find("movie"));

        app.tap("lessonBack").advanceFrames(1);
        QCOMPARE(app.state(), RootState::Main);
        QCOMPARE(app.text("userpoint"), "499");
        app.tap("uploadbutton");
        // All eight lessons are sent although just one was opened, and their order is not numeric:
        // 4002406 comes before 4002403.
        QCOMPARE(app.host.lastRequest("uploadresult_teaching")["kxlessonids"],
                 "4002401,4002402,4002406,4002403,4002404,4002407,4002408,4002405");
    }

    void courseEntriesSwitchTheMenuHostAndEndTheLesson()
    {
        AppDriver app;
        app.installMovies({{"lesson/a_listening_a.swf", AppDriver::movie("Item {}")}});
        app.start().tap("menuMC/scrollMenu/ButtonA_Btn").tap("menuMC/scrollMenu/ButtonA/Alphabet");
        QVERIFY(app.find("movie"));

        // The menu's frame and the entry's mark are checked together, as either could change
        // without the other.
        const auto shows = [&](const QString& label, const QString& entry) {
            return app.frame("menuMC") == app.at("menuMC").frameOf(label)
                   && app.at("courseList/" + entry).property("chosen").toBool();
        };
        for (const auto& [entry, label, course] :
             {std::tuple("gold", "main9", 41), {"silver", "main5", 40}}) {
            // Both operands are plain character pointers, which cannot be added, so the first is
            // made a QString.
            app.tap(QString("courseList/") + entry).advanceFrames(1);
            QVERIFY(shows(label, entry) && !app.find("movie"));
            QCOMPARE(Config::CurrentCourse->id, course);
            QCOMPARE(app.at(carousel).childClips().size(), 7);
        }

        // Silver is still chosen from the last round of the loop. An entry whose id is not a
        // number must leave it and its menu as they are.
        app.at<BookCourseItem>("courseList/gold").id = qQNaN();
        app.tap("courseList/gold");
        QVERIFY(shows("main5", "silver"));
        app.tap("courseList/lessons");
        QVERIFY(shows("main", "lessons") && !app.find(carousel));
    }

    void theGuestsUserCardHidesNoCover()
    {
        AppDriver app;
        app.start().tap("courseList/gold").advanceFrames(1);
        // The two clips are compared in scene coordinates, because positions within different
        // parents do not share an origin.
        const auto onStage = [](const Clip& clip) { return clip.mapRectToScene(clip.bounds()); };
        QVERIFY(onStage(app.at(carousel)).right() <= onStage(app.at("cardUser2")).left());
    }

    void theSideBarSlidesItsControls()
    {
        AppDriver app;
        const auto places = [&] {
            QStringList found;
            for (const char* name : {"courseList", "userpoint", "pts", "btnBack"})
                found.append(QString::number(app.at(name).x()));
            return found.join(' ');
        };
        // A child's finger finds the handle, open or closed.
        const auto fitsAFinger = [&](const QString& handle) {
            const QSizeF size = app.touchSize(handle);
            // Inside a lambda a failed check returns only from the lambda, so the test goes on but
            // is still marked as failed.
            QVERIFY2(size.width() >= 64 && size.height() >= 64,
                     qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
        };
        app.start();
        QCOMPARE(places(), "0 3.2 67.25 34.5");
        fitsAFinger("sidebar/activatesidebar2");
        app.tap("sidebar/activatesidebar2");
        fitsAFinger("sidebar/activatesidebar");
        // Each control has moved left by 100, as from 67.25 to -32.75.
        QCOMPARE(places(), "-100 -96.8 -32.75 -65.5");
        QVERIFY(!app.canTap("btnBack") && !app.canTap("courseList/gold"));
        // Opening must put controls at their set places and not merely shift them: moved by 100
        // from here, pts would end at 600 and not at 67.25.
        app.at("pts").setX(500);
        app.tap("sidebar/activatesidebar");
        QCOMPARE(places(), "0 3.2 67.25 34.5");

        // The lesson list has no side bar to bring the balance back.
        app.tap("sidebar/activatesidebar2").root().gotoAndStop(RootState::Syllabus);
        QCOMPARE(app.at("userpoint").x(), 3.2);
        app.tap("lessonBack").tap("btnBack");
        QCOMPARE(app.state(), RootState::Start);
    }

    void aPressOnAPackageLoadsItsSubject()
    {
        AppDriver app;
        showChooser(app.start()).tap("btnBack");
        QVERIFY(app.state() == RootState::Start && !app.find("Chinese") && !app.find("Exit Button"));

        showChooser(app);
        QCOMPARE(app.at("Chinese").position(), QPointF(100, 0));
        QCOMPARE(app.text("Chinese/packagename"), "Chinese");
        // There is no release yet: the press alone has to load the subject and leave the chooser.
        app.press("Chinese");
        QVERIFY(app.state() == RootState::Main && !app.find("Chinese") && !app.find("Exit Button"));
        QCOMPARE(Config::SubjectID, 54);
        QCOMPARE(Config::CurrentSubject->id, 54);

        // Without a subject row the package still leads to the main screen, and the current
        // subject is then null.
        app.release().execute("DELETE FROM TeachingSubject");
        showChooser(app).tap("Chinese");
        QVERIFY(app.state() == RootState::Main && !Config::CurrentSubject);

        QCOMPARE(Packages::labelOf("DORV Classic"), "English Phonics (Classic)");
    }

    void anExitConfirmationGoesWithTheChooser_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("back") << "btnBack";
        QTest::newRow("package") << "Chinese";
    }

    void anExitConfirmationGoesWithTheChooser()
    {
        QFETCH(QString, way);
        AppDriver app;
        showChooser(app.start()).tap("Exit Button").tap(way);
        QVERIFY(confirmations(app).isEmpty());
        // Five more seconds show that nothing still pending changes the state or brings a
        // confirmation back.
        app.jump(5s);
        QCOMPARE(app.state(), RootState::Main);
        QVERIFY(confirmations(app).isEmpty());
    }

    void anExitConfirmationStaysUntilItIsAnswered()
    {
        AppDriver app;
        showChooser(app.start()).tap("Exit Button").tap("Exit Button");
        const QList<Clip*> both = confirmations(app);
        QCOMPARE(both.size(), 2);
        tapIn(app, *both.last(), "cancel_but");
        // The remaining clip must be the very first confirmation, compared by pointer, so
        // cancelling one neither closes nor replaces the other.
        QCOMPARE(confirmations(app), both.first(1));

        // The tap is put off until exec is running, so that the request to quit comes while there
        // is an event loop. The exit at the end then stops that loop, as the quit event itself is
        // swallowed.
        QTimer::singleShot(0, &app.window, [&] {
            QCoreApplication::instance()->installEventFilter(this);
            tapIn(app, *both.first(), "Exit_but");
            QCoreApplication::instance()->removeEventFilter(this);
            QCoreApplication::exit();
        });
        QCoreApplication::exec();
        QVERIFY(m_askedToQuit);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The mark is only ever added to, so events after the quit do not clear it. Returning true
        // for a quit keeps it from the application, and the test can go on.
        m_askedToQuit |= event->type() == QEvent::Quit;
        return event->type() == QEvent::Quit;
    }

    bool m_askedToQuit = false;
};

QTEST_MAIN(BrowsingTest)
#include "BrowsingTest.moc"
