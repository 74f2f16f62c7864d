#pragma once

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

/// Runs the event loop until the window has shown a frame in which `shown` holds.
inline void awaitFrame(
    QQuickWindow& window, const std::function<bool()>& shown = [] { return true; })
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (shown())
            loop.quit();
    });
    QTimer::singleShot(std::chrono::seconds(30), &loop, [] { qFatal("What was waited for never showed"); });
    window.update();
    loop.exec();
}
