#pragma once

#include <QEventLoop>
#include <QQuickWindow>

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
    window.update();
    loop.exec();
}
