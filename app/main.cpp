#include "app/Settings.h"
#include "core/data/Config.h"
#include "platform/device/Directories.h"
#include "platform/net/Http.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/Stage.h"
#include "ui/start/DorvTeachingApp.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName("phonics");
    QCoreApplication::setApplicationVersion(PHONICS_VERSION);
    Renderer::choose();

    // Read without a display, so that --help works anywhere.
    const Settings settings = [&] {
        const QCoreApplication console(argc, argv);
        return Settings::read(QCoreApplication::arguments());
    }();
    Config::serviceHost = settings.serviceHost;
    if (!settings.documentsDir.isEmpty())
        Directories::setDocuments(settings.documentsDir);

    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.setTitle("Phonics");
    window.setColor(Qt::black);
    window.resize(Stage::extent);
    window.setMinimumSize(Stage::extent / 2);

    Stage stage(window);
    const Http http;
    DorvTeachingApp::show();
    // The icon is drawn from its vector picture: work that the first screen can do without.
    stage.afterFirstPicture(&window, [&window] {
        window.setIcon(QIcon(Directories::install().filePath("res/picture/owl.svg")));
    });
    if (settings.fullscreen) {
        // Without a window manager nobody honours the request, so the window takes the screen's size itself.
        window.setGeometry(window.screen()->geometry());
        window.showFullScreen();
    } else {
        window.show();
    }
    return QGuiApplication::exec();
}
