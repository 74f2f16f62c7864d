// Times the way from a tap to a panel and to each lesson's first frame, against a bare Qt Quick window that
// shows a movie of one picture; then the building of the main screen, and the memory that lessons leave
// behind.

#include "bench/Frames.h"
#include "bench/Measure.h"
#include "core/data/Modules.h"
#include "lessons/pack/Bundle.h"
#include "lessons/tools/Files.h"
#include "platform/device/Directories.h"
#include "tests/support/AppDriver.h"
#include "ui/menu/scrollMenuMC.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QResource>

namespace {

const QString menu = "menuMC/scrollMenu/";

Samples measureFloor()
{
    const QByteArray bundle =
        makeBundle({{"main.qml",
                     R"(import QtQuick; Image { x: 160; source: "owl.svg"; sourceSize: Qt.size(552, 552) })"},
                    {"owl.svg", Files::read(Directories::install().filePath("res/picture/owl.svg"))}});
    const auto* bytes = reinterpret_cast<const uchar*>(bundle.constData());
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(Stage::extent);
    window.show();

    Samples times;
    for (int run = 0; run < 200; ++run) {
        const QString root = "/floor" + QString::number(run);
        std::unique_ptr<QQuickItem> movie;
        times.time([&] {
            QResource::registerResource(bytes, root);
            QQmlComponent component(&engine, QUrl("qrc:" + root + "/main.qml"));
            movie.reset(qobject_cast<QQuickItem*>(component.create()));
            movie->setParentItem(window.contentItem());
            awaitFrame(window);
        });
        movie.reset();
        engine.trimComponentCache();
        QResource::unregisterResource(bytes, root);
        awaitFrame(window);
    }
    return times;
}

void closeLesson(AppDriver& app)
{
    scrollMenuMC::close_func();
    app.settle();
    awaitFrame(app.window);
}

void measureTaps(AppDriver& app, const Samples& floor)
{
    Samples panels, lessons;
    for (const Module& module : Modules::all()) {
        app.at("menuMC").gotoAndStop(module.section->label);
        awaitFrame(app.window);
        panels.time([&] {
            app.at(menu + module.opener).activate();
            awaitFrame(app.window);
        });
        for (const LessonItem& item : module.items) {
            lessons.time([&] {
                app.at(menu + module.panel + '/' + item.button).activate();
                awaitFrame(app.window, [&app] { return app.find("movie"); });
            });
            closeLesson(app);
        }
        app.tap(menu + module.panel + "/Exit");
    }
    report("panel_open_median", panels.median(), "ms");
    report("panel_open_to_floor", panels.median() / floor.median(), "x");
    report("lesson_first_frame_median", lessons.median(), "ms");
    report("lesson_first_frame_p95", lessons.percentile(95), "ms");
    report("lesson_first_frame_p95_to_floor", lessons.percentile(95) / floor.percentile(95), "x");
}

void measureMainScreen(AppDriver& app)
{
    Samples times;
    for (int run = 0; run < 11; ++run) {
        app.launch();
        times.time([&app] { app.root().gotoAndStop(RootState::Main); });
    }
    report("main_screen_build", times.median(), "ms");
}

void measureGrowth(AppDriver& app)
{
    QList<LessonItem> items;
    for (const Module& module : Modules::all())
        items += module.items;
    const double before = residentMiB();
    for (int run = 0; run < 1000; ++run) {
        scrollMenuMC::playItem(items[run % items.size()]);
        awaitFrame(app.window, [&app] { return app.find("movie"); });
        closeLesson(app);
    }
    report("growth_over_1000_lessons", residentMiB() - before, "MiB");
}

} // namespace

int main(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const Samples floor = measureFloor();
    report("floor_movie_median", floor.median(), "ms");
    report("floor_movie_p95", floor.percentile(95), "ms");

    AppDriver app;
    measureTaps(app.startAs(teacher), floor);
    measureGrowth(app);
    measureMainScreen(app);
}
