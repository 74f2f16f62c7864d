#include "platform/stage/Renderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

namespace {

bool hasGraphicsDevice()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Every graphics driver of the kernel offers a render node; without one, OpenGL falls back to the
    // processor.
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
#else
    return true;
#endif
}

} // namespace

bool Renderer::drawsInSoftware(const QProcessEnvironment& environment, bool hasGraphicsDevice)
{
    if (environment.contains("QT_QUICK_BACKEND"))
        return environment.value("QT_QUICK_BACKEND") == "software";
    if (environment.contains("QSG_RHI_BACKEND"))
        return false;
    // Read as the graphics library reads it.
    static const QStringList yes{"1", "true", "y", "yes"};
    return !hasGraphicsDevice || yes.contains(environment.value("LIBGL_ALWAYS_SOFTWARE").toLower());
}

void Renderer::choose()
{
    if (drawsInSoftware(QProcessEnvironment::systemEnvironment(), hasGraphicsDevice())) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return;
    }
    // The web view is loaded at its first use, and needs this from the start to draw with OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
