/*
 * Drives a book carousel with simulated drags and taps and checks which books its slots hold, how
 * covers glide between slots and how a cover opens to show syllabus icons. showCarousel() sets
 * Config::CurrentCourse, builds the view and runs one frame; the tests then read the static
 * BookListView::coverList, mostly through books(). Steps and turns take time, so a test has to
 * advance the clock before it looks at their result.
 */
#include "core/controller/CatalogueControllers.h"
#include "core/data/RootState.h"
#include "tests/support/StageDriver.h"
#include "ui/browse/BookCoverListView.h"
#include "ui/browse/BookListView.h"

#include <QTest>

namespace {

constexpr QPointF middle{442, 165};
// A step still runs 599 ms after its drag and is over at 600 ms, as the gliding test checks.
constexpr auto stepTime = 600ms;
constexpr int turnFrames = 15;

/// That many books, taken in turn from the shipped Silver course.
CourseModel courseOf(int books)
{
    // first() needs a list at least that long, hence the doubling: the largest request, 11, takes
    // a course of six books or more.
    CourseModel course = *CourseController::getInstance().getItem(40);
    course.bookList = (course.bookList + course.bookList).first(books);
    return course;
}

/// A carousel alone at the stage's origin.
void showCarousel(StageDriver& app, const std::optional<CourseModel>& course)
{
    Stage::instance().setPerspective(96, {240, 400});
    // Set before the view is built, so that the single frame below is enough to fill the slots.
    Config::CurrentCourse = course;
    app.show(R"(import Phonics.Browse; Clip { totalFrames: 4
        BookListView { name: "carousel"; width: 890; height: 400 } })");
    app.advanceFrames(1);
}

/// The books in slot order, counted from 1, with the lit one in brackets.
QString books()
{
    QStringList shown;
    for (const BookCoverListView* cover : std::as_const(BookListView::coverList)) {
        const bool lit = cover->child("bookbut/lighttone")->currentFrame() > 1;
        shown.append(QString(lit ? "(%1)" : "%1").arg(cover->mSort + 1));
    }
    return shown.join(' ');
}

// A negative distance brings the next book to the middle. Waiting out the step keeps one swipe
// from interrupting another.
void swipe(StageDriver& app, qreal distance)
{
    app.drag(middle, middle + QPointF(distance, 0)).advance(stepTime);
}

// The icons share one name, so the children are scanned. Positions are relative to coverBook and
// do not depend on the cover's slot.
QList<QPointF> iconPlaces(const Clip& cover)
{
    QList<QPointF> places;
    for (const Clip* clip : cover.child("coverBook")->childClips()) {
        if (clip->name() == "icon")
            places.append(clip->position());
    }
    return places;
}

} // namespace

class CarouselTest : public QObject {
    Q_OBJECT

private slots:
    void dragsTurnItByOneBook_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("drags");
        QTest::addColumn<QString>("expected");
        QTest::newRow("eight books") << 8 << QList<int>() << "6 7 8 (1) 2 3 4";
        QTest::newRow("shortest, left") << 10 << QList{-5} << "9 10 1 (2) 3 4 5";
        // It starts on the middle cover and ends on a smaller one.
        QTest::newRow("longest, right") << 10 << QList{300} << "7 8 9 (10) 1 2 3";
        // With the two rows above, this fixes the range: 5 and 300 still turn the carousel, 4 and
        // 301 do not.
        QTest::newRow("too short, too long") << 10 << QList{-4, -301} << "8 9 10 (1) 2 3 4";
        // Nine steps over eight books end one past the start: 1 + 9 - 8 = 2.
        QTest::newRow("all the way round") << 8 << QList<int>(9, -50) << "7 8 1 (2) 3 4 5";
        QTest::newRow("there and back") << 8 << QList{50, 50, -50} << "5 6 7 (8) 1 2 3";
        // These counts give no covers, and a drag must not change that.
        for (const int count : {0, 7, 9, 11})
            QTest::addRow("%d books", count) << count << QList{-50} << "";
    }

    void dragsTurnItByOneBook()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, drags);
        StageDriver app;
        showCarousel(app, courseOf(count));
        for (const int distance : std::as_const(drags))
            swipe(app, distance);
        QTEST(books(), "expected");
        QCOMPARE(app.at("carousel").childClips().size(), BookListView::coverList.size());
        QVERIFY(!BookListView::isMove);
    }

    void itWaitsForACourseTakesItOnceAndLeavesNoCoverBehind()
    {
        StageDriver app;
        showCarousel(app, std::nullopt);
        QCOMPARE(books(), "");
        // The second course must be ignored. Had its ten books been taken, the line would read 8 9
        // 10 (1) 2 3 4.
        for (const int count : {8, 10}) {
            Config::CurrentCourse = courseOf(count);
            app.advance(1s);
            QCOMPARE(books(), "6 7 8 (1) 2 3 4");
        }
        QVERIFY(!Clock::untilNextTimer());

        // The view is removed just after a step has begun. The clock then runs on, so that
        // anything still scheduled meets the missing covers.
        app.drag(middle, {300, 165}).at("carousel").remove();
        QVERIFY(BookListView::coverList.isEmpty());
        app.advance(1s);
    }

    void coversGlideToTheirSlotsEvenWhenAStepInterruptsAnother()
    {
        StageDriver app;
        showCarousel(app, courseOf(10));
        // Taken before the drag, because index 3 stands for another book once the step is over.
        const BookCoverListView* first = BookListView::coverList[3];
        app.drag(middle, {400, 165}).advance(250ms);
        // After 250 of 600 ms the cover has gone 250/600 of the way from x 441.95 to 151.25, about
        // 321. Its width is already halfway from 400 to 200.
        QVERIFY(qAbs(first->displayWidth() - 300) < 10 && qAbs(first->x() - 321) < 10);

        // The second step lasts a full stepTime of its own, and both count: book 3 ends in the
        // middle.
        app.drag(middle, {400, 165}).advance(stepTime - 1ms);
        QVERIFY(BookListView::isMove);
        app.advance(1ms);
        QCOMPARE(books(), "10 1 2 (3) 4 5 6");
        QStringList places;
        for (const Clip* cover : std::as_const(BookListView::coverList))
            places.append(QString::asprintf("%g,%g %gx%g at depth %g", cover->x(), cover->y(),
                                            cover->displayWidth(), cover->displayHeight(), cover->z()));
        // Depth falls from 6 in the middle slot outwards, and the covers in the two end slots are
        // shrunk to 1 by 1.
        QCOMPARE(places, QStringList({"107,165 1x1 at depth 1", "60.25,165 100x78.65 at depth 3",
                                      "151.25,165 200x157.25 at depth 5", "441.95,165 400x314.5 at depth 6",
                                      "734.25,165 200x157.15 at depth 4", "830.25,165 100x78.6 at depth 2",
                                      "787,165 1x1 at depth 0"}));
    }

    void aCoverTurnsOpenAndShutButNotDuringAStep()
    {
        StageDriver app;
        showCarousel(app, courseOf(10));
        // The reference stays with the cover, not the slot: the drag below brings this one to the
        // middle.
        BookCoverListView& cover = *BookListView::coverList[4];
        const QPointF smallCover{734, 165};

        app.tapAt(smallCover).advanceFrames(5);
        // isShow means open. Five frames into the turn it is still false; the sixth frame brings
        // the icons.
        QVERIFY(!cover.isShow);
        // In perspective, the edge that comes towards us is the taller one.
        const Clip& book = *cover.child("coverBook");
        QVERIFY(book.mapRectToScene({0, 0, 1, 320}).height()
                > 1.2 * book.mapRectToScene({410, 0, 1, 320}).height());
        app.advanceFrames(1);
        QCOMPARE(iconPlaces(cover).size(), 4);
        app.advanceFrames(turnFrames);
        QVERIFY(cover.currentFrame() == 1 && !cover.isPlaying());

        const QPointF spine{442, 165};
        // Leaves 50 ms of the step, so the tap falls inside it and is ignored. Had it counted, the
        // cover would have shut and isShow would be false.
        app.drag({500, 380}, {450, 380}).advance(stepTime - 50ms);
        app.tapAt(spine).advanceFrames(turnFrames);
        QVERIFY(cover.isShow);
        QCOMPARE(cover.child("bookbut")->currentFrame(), 1);

        app.tapAt(spine).advanceFrames(turnFrames);
        QVERIFY(!cover.isShow && iconPlaces(cover).isEmpty());
    }

    void anOpenCoverShowsUpToFourSyllabi_data()
    {
        QTest::addColumn<int>("syllabi");
        QTest::addColumn<QString>("coverFile");
        QTest::addColumn<int>("icons");
        QTest::newRow("six") << 6 << "cover-4001.png" << 4;
        QTest::newRow("two") << 2 << "cover-4001.png" << 2;
        QTest::newRow("none") << 0 << "cover-4001.png" << 0;
        QTest::newRow("a picture is missing") << 2 << "missing.png" << 0;
    }

    void anOpenCoverShowsUpToFourSyllabi()
    {
        QFETCH(int, syllabi);
        QFETCH(QString, coverFile);
        QFETCH(int, icons);
        StageDriver app;
        CourseModel course = courseOf(10);
        BookModel& book = course.bookList.first();
        book.syllabusList = (book.syllabusList + book.syllabusList).first(syllabi);
        book.icon = coverFile;
        showCarousel(app, course);

        app.tapAt(middle).advanceFrames(turnFrames);
        const QList<QPointF> places{{46.9, 15.8}, {229.9, 15.8}, {46.9, 168.55}, {229.9, 168.55}};
        QCOMPARE(iconPlaces(*BookListView::coverList[3]), places.first(icons));

        // Aims at the upper right of the open book. Without an icon there the state stays, and
        // value_or turns an unset syllabus into id 0.
        app.pressAt(middle + QPointF(90, -70));
        QCOMPARE(app.root().shows(RootState::Syllabus), icons > 0);
        QCOMPARE(Config::CurrentSyllabus.value_or(SyllabusModel()).id, icons > 0 ? 40012 : 0);
    }
};

QTEST_MAIN(CarouselTest)
#include "CarouselTest.moc"
