// Times the loading of the shipped subject, and the frames of a carousel step against those of a bare Qt
// Quick window in which one picture moves.

#include "bench/Frames.h"
#include "bench/Measure.h"
#include "core/controller/CatalogueControllers.h"
#include "tests/support/AppDriver.h"
#include "ui/theme/Assets.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

constexpr int steps = 20;
constexpr int framesPerStep = 36;
constexpr auto displayPeriod = Clock::Duration(1s) / 60;

/// What frames cost: from a change until it is shown, and the drawing alone, without the wait for the
/// display.
struct FrameCosts {
    Samples shown;
    Samples drawing;

    void measure(QQuickWindow& window, const std::function<void()>& change)
    {
        QElapsedTimer timer;
        const QObject scope;
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &scope, [&] { timer.start(); });
        QObject::connect(&window, &QQuickWindow::afterRendering, &scope,
                         [&] { drawing.add(double(timer.nsecsElapsed()) / 1e6); });
        shown.time([&] {
            change();
            awaitFrame(window);
        });
    }
};

FrameCosts measureFloor()
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(Stage::extent);
    window.show();
    QQmlComponent component(&engine);
    component.setData("import QtQuick; Image { sourceSize: Qt.size(552, 552) }", {});
    const std::unique_ptr<QQuickItem> picture(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{"source", Assets::picture("owl")}})));
    picture->setParentItem(window.contentItem());

    FrameCosts costs;
    for (int frame = 0; frame < steps * framesPerStep; ++frame)
        costs.measure(window, [&] { picture->setX(8 * (frame % framesPerStep)); });
    return costs;
}

FrameCosts measureSteps(AppDriver& app)
{
    app.tap("courseList/silver").advance(1s);
    FrameCosts costs;
    for (int step = 0; step < steps; ++step) {
        app.drag({560, 240}, {460, 240});
        for (int frame = 0; frame < framesPerStep; ++frame)
            costs.measure(app.window, [&app] { app.advance(displayPeriod); });
        app.advance(1s);
    }
    return costs;
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const FrameCosts floor = measureFloor();
    report("bare_frame_median", floor.shown.median(), "ms");
    report("bare_frame_drawing_median", floor.drawing.median(), "ms");

    AppDriver app;
    const FrameCosts carousel = measureSteps(app.startAs(teacher));
    report("carousel_frame_median", carousel.shown.median(), "ms");
    report("carousel_frame_p95", carousel.shown.percentile(95), "ms");
    report("carousel_frame_drawing_median", carousel.drawing.median(), "ms");
    report("carousel_frame_to_bare", carousel.shown.median() / floor.shown.median(), "x");

    Samples loads;
    for (int run = 0; run < 51; ++run)
        loads.time([] { SubjectController::getInstance().getItem(50); });
    report("subject_load_median", loads.median(), "ms");
}
