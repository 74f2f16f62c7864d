/*
 * Puts small QML scenes on a stage and checks what comes of them: which children a frame holds,
 * when timers and tweens fire, where points and pixels land. A StageDriver shows the scene, and
 * the test then moves the timeline or the clock by hand, or takes a screenshot. The last two tests
 * do without the driver: one uses a bare window and Stage, the other passes plain values to the
 * renderer choice.
 */
#include "platform/PendingWork.h"
#include "platform/media/Bitmap.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/Tween.h"
#include "tests/support/StageDriver.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Filled by every Probe in the process and never cleared, so the one test that compares it relies
// on no other test showing a Probe.
QStringList started;

/// Notes when it is initialised, and whether its sibling "last" exists by then.
class Probe : public Clip {
    Q_OBJECT

    void init() override { started.append(name() + (root().child("last") ? "" : " too early")); }
};

} // namespace

class StageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qmlRegisterType<Probe>("Probes", 1, 0, "Probe"); }

    void aFrameIsBuiltWholeAndThenInitialisedInLayoutOrder()
    {
        StageDriver app;
        app.show(R"(import Probes; Clip { totalFrames: 2
            Frame { on: [2]; Item {
                Probe { name: "first"; z: 9; Frame { on: [1]; Probe { name: "inner" } } }
                Probe { name: "second" } } }
            Frame { on: [2]; Probe { name: "last" } } })");
        QVERIFY(!app.find("first"));
        app.root().gotoAndStop(2);
        // The clip is already on frame 2, so this must initialise nothing again, or the names
        // below would come twice.
        app.root().gotoAndStop(2);
        // Children come before their parent, hence inner before first, and the z of 9 plays no
        // part. No name ends in "too early", since the second Frame's child exists before the
        // first init runs.
        QCOMPARE(started, QStringList({"inner", "first", "second", "last"}));
    }

    void childrenLiveAsLongAsTheirFramesSay()
    {
        StageDriver app;
        Clip& root = app.show(R"(Clip { totalFrames: 3; labels: ({ end: 3 })
            Frame { on: [1, 2]; Clip { name: "both" } }
            Frame { on: [1]; Clip { name: "one" } }
            Frame { on: [2]; kept: true; Clip { name: "kept"; width: 9; height: 9 } }
            Frame { on: ["end"]; Clip { name: "kept"; x: 50 } } })");
        // A QPointer turns null once its object is destroyed, which tells a clip that has merely
        // left the stage from one that is gone.
        const QPointer both = app.find("both"), one = app.find("one"), kept = app.find("kept");
        const QPointer added = root.addChild(std::make_unique<Clip>());
        // This clip belongs to frame 2 but exists on frame 1 already, out of reach of taps,
        // because its Frame says kept: true.
        QVERIFY(kept && !app.canTap("kept"));

        root.gotoAndStop(2);
        QVERIFY(one && !isLive(one) && !app.find("one"));
        QCOMPARE(app.find("both"), both);
        QVERIFY(app.canTap("kept"));

        root.gotoAndStop("end");
        // Two clips carry this name. The x of 50 shows that the lookup finds the one of frame 3,
        // not the one kept from frame 2.
        QCOMPARE(app.at("kept").x(), 50);
        root.gotoAndStop(1);
        app.settle();
        // Frame 1 has built a new "one" instead of reviving the old, whereas the clip added by
        // code belongs to no Frame and outlives the changes.
        QVERIFY(!one && !both && app.find("one") && added);
        QCOMPARE(app.find("kept"), kept);

        root.removeChild("one");
        QVERIFY(!app.find("one"));
    }

    void timersAndCallbacksEndWithTheirClip()
    {
        StageDriver app;
        Clip& clip = *app.show("Clip {}").addChild(std::make_unique<Clip>());
        int ticks = 0, frames = 0, answers = 0;
        Timer timer(&clip, [&] { ++ticks; });
        timer.startRepeating(1h);
        const auto answer = whileLive(&clip, [&] { ++answers; });

        app.advance(2h);
        clip.on(Input::EnterFrame, "count", [&] { ++frames; });
        app.advanceFrames(24);
        answer();
        clip.remove();
        answer();
        Clock::advance(2h);
        // Two hourly ticks, 24 frames and the one answer given before the removal. The second
        // answer() finds the clip gone and does nothing, and two more hours bring no tick.
        QCOMPARE(QList({ticks, frames, answers}), QList({2, 24, 1}));
        QVERIFY(!Clock::untilNextTimer());
        QCOMPARE(Clock::now().time().toString(), "11:08:09");
    }

    void aTimelinePlaysOnToItsNextStop()
    {
        StageDriver app;
        Clip& clip = app.show("Clip { totalFrames: 6; stops: [1, 3] }");
        clip.gotoAndPlay(4);
        app.advanceFrames(2);
        QCOMPARE(clip.currentFrame(), 6);
        // Frame 6 is the last, so the next step wraps to 1, where a stop holds the clip. Had it
        // missed that stop, it would have gone on to the one at 3.
        app.advanceFrames(9);
        QCOMPARE(clip.currentFrame(), 1);
        QVERIFY(!Clock::untilNextTimer());
    }

    void sizeIsTheScaledBoundsOfTheContent()
    {
        StageDriver app;
        app.show(R"(Clip {
            Clip { name: "empty" }
            Clip { name: "box"; Rectangle { x: 10; width: 40; height: 20 } Clip { name: "end"; x: 90; width: 20; height: 50 } }
            Clip { name: "fixed"; fixedBounds: Qt.rect(-50, -50, 100, 100); Rectangle { width: 999; height: 9 } } })");
        app.at("empty").setDisplayWidth(50);
        QCOMPARE(app.at("empty").displayWidth(), 0);
        QCOMPARE(app.at("fixed").displayWidth(), 100);
        // The rectangle covers x 10 to 50 and the inner clip 90 to 110, together 10 to 110, with
        // the taller one giving the height of 50.
        QCOMPARE(app.at("box").bounds(), QRectF(10, 0, 100, 50));
        app.at("box").setDisplayWidth(200);
        QCOMPARE(app.at("box").displayWidth(), 200);
        // Doubling the width moves the centre of "end" from x 100 to 200; y stays 25 because the
        // height is not scaled along.
        QCOMPARE(app.tapPoint("box/end"), QPointF(200, 25));
    }

    void aTurnIsSeenInPerspective()
    {
        StageDriver app;
        Stage::instance().setPerspective(90, {0, 0});
        Clip& card = app.show("Clip { x: 100; y: 100; width: 256; height: 100; pose.rotationY: -90 }");
        // The far edge lies half a focal length behind the stage.
        const QPointF far = card.mapToScene({256, 100});
        // The depth of 256 adds half of the focal length of 512, so coordinates shrink to 2/3: x
        // from 100 to 66.7 and y from 200 to 133.3.
        QCOMPARE(far.toPoint(), QPoint(67, 133));
    }

    void tweensAndQmlTimersFollowTheClock()
    {
        StageDriver app;
        Clip& clip = app.show("Clip { id: c; Timer { interval: 800; running: true; onTriggered: c.y = 7 } }");
        int finished = 0;
        const auto setX = [&](qreal x) { clip.setX(x); };
        // The second tween on the same property replaces this one, so neither its 999 nor its 10
        // may show up.
        Tween::start(clip, "x", {0, 999, 1s, setX, [&] { finished += 10; }});
        Tween::start(clip, "x", {0, 100, 1s, setX, [&] { ++finished; }});
        app.advance(500ms);
        // Halfway through, x has gone half its way and the 800 ms QML timer has not fired, so y is
        // still 0.
        QCOMPARE(clip.position(), QPointF(50, 0));
        app.advance(500ms);
        QCOMPARE(clip.position(), QPointF(100, 7));
        QCOMPARE(finished, 1);
    }

    void theStageFitsTheWindowAndClipsItsEdges()
    {
        StageDriver app({2048, 1304});
        QImage red(4, 4, QImage::Format_RGB32);
        red.fill(Qt::red);
        Bitmap* bitmap = app.show("Clip {}").addChild(std::make_unique<Bitmap>(red));
        bitmap->setPosition({0, -50});
        bitmap->setSize({100, 100});
        const QImage picture = app.screenshot();
        // The stage is drawn at twice its size and centred, which leaves 100 pixels above it. The
        // bitmap would cover y 0 to 200 but shows only from 100 down, and it ends at x 200.
        QCOMPARE(picture.pixelColor(190, 105), QColor(Qt::red));
        QCOMPARE(picture.pixelColor(190, 95), app.window.color());
        QCOMPARE(picture.pixelColor(210, 105), app.window.color());
    }

    void roundedSurfacesAreWholeAtAnyScale_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::newRow("as designed") << Stage::extent;
        QTest::newRow("a full screen") << QSize(1920, 1080);
        QTest::newRow("a wide phone") << QSize(2340, 1080);
    }

    void roundedSurfacesAreWholeAtAnyScale()
    {
        QFETCH(QSize, window);
        StageDriver app(window);
        // Pills and cards at many offsets, since whether a shape's pieces part depends on where it falls.
        app.show(R"(Clip { Rectangle { width: 1024; height: 552; color: "white" }
            Repeater { model: 24; Rectangle { objectName: "pill"; x: 10 + index % 12 * 84; y: 10 + index * 3.3
                width: 70; height: 44; radius: 22; color: "green" } }
            Repeater { model: 24; Rectangle { objectName: "card"; x: 10 + index % 12 * 84; y: 300 + index * 1.1
                width: 70; height: 60; radius: 26; color: "green" } } })");
        const QImage picture = app.screenshot();
        QList<QQuickItem*> shapes = app.root().childItems();
        // Drops the white ground and the Repeaters, which are child items too but carry no object
        // name.
        shapes.removeIf([](const QQuickItem* item) { return item->objectName().isEmpty(); });
        QCOMPARE(shapes.size(), 48);
        for (const QQuickItem* shape : shapes) {
            // Down through the corners, where the pieces meet, inside the curve.
            const QRectF area = shape->mapRectToScene(shape->boundingRect());
            const qreal radius = shape->property("radius").toReal() * area.width() / shape->width();
            const int x = int(area.left() + radius * 0.7);
            // At 0.7 of the radius across and 0.2 down, the distance to the corner's centre is
            // about 0.85 of the radius, so the column starts inside the curve.
            for (int y = int(area.top() + radius * 0.2); y < area.bottom() - radius * 0.2; ++y) {
                const QColor seen = picture.pixelColor(x, y);
                // The shapes' green is 0, 128, 0. White ground showing through a seam raises the
                // red, and a margin of 8 is allowed.
                if (seen.red() > 8 || std::abs(seen.green() - 128) > 8)
                    QFAIL(qPrintable(QString("A seam at %1, %2: %3").arg(x).arg(y).arg(seen.name())));
            }
        }
    }

    void whatTheFirstPictureCanDoWithoutWaitsForIt()
    {
        QQuickWindow window;
        Stage stage(window);
        QObject owner;
        auto* gone = new QObject;
        QStringList done;
        const int pending = PendingWork::count();
        stage.afterFirstPicture(&owner, [&] { done.append("first"); });
        stage.afterFirstPicture(gone, [&] { done.append("gone"); });
        delete gone;
        QCoreApplication::processEvents();
        // Only the work of the living owner counts; that of the deleted one has been dropped, and
        // running the event loop without a picture sets nothing off.
        QCOMPARE(PendingWork::count(), pending + 1);
        QVERIFY(done.isEmpty());

        QSignalSpy shown(&stage, &Stage::firstPictureShown);
        window.show();
        QVERIFY(shown.wait());
        // Once the picture has been shown the work runs inside this call, as the next line checks
        // without returning to the event loop.
        stage.afterFirstPicture(&owner, [&] { done.append("later"); });
        QCOMPARE(done, QStringList({"first", "later"}));
        QCOMPARE(PendingWork::count(), pending);
    }

    void theRendererRunsInSoftwareWhereOpenGLWould_data()
    {
        QTest::addColumn<QString>("environment");
        QTest::addColumn<bool>("hasGraphicsDevice");
        QTest::addColumn<bool>("software");
        QTest::newRow("no graphics device") << "" << false << true;
        QTest::newRow("a graphics device") << "" << true << false;
        QTest::newRow("software asked for") << "LIBGL_ALWAYS_SOFTWARE=1" << true << true;
        QTest::newRow("software declined") << "LIBGL_ALWAYS_SOFTWARE=no" << true << false;
        QTest::newRow("Qt Quick's software renderer named") << "QT_QUICK_BACKEND=software" << true << true;
        // A renderer named outright settles the matter, even with no graphics device.
        QTest::newRow("another renderer named") << "QT_QUICK_BACKEND=openvg" << false << false;
        QTest::newRow("a graphics interface named") << "QSG_RHI_BACKEND=opengl" << false << false;
    }

    void theRendererRunsInSoftwareWhereOpenGLWould()
    {
        QFETCH(QString, environment);
        QFETCH(bool, hasGraphicsDevice);
        QFETCH(bool, software);
        QProcessEnvironment variables;
        if (!environment.isEmpty())
            variables.insert(environment.section('=', 0, 0), environment.section('=', 1));
        QCOMPARE(Renderer::drawsInSoftware(variables, hasGraphicsDevice), software);
    }
};

QTEST_MAIN(StageTest)
#include "StageTest.moc"
