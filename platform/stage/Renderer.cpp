#include "platform/stage/Renderer.h"

#include <QCoreApplication>
#include <QQuickWindow>

bool Renderer::drawsInSoftware(const QProcessEnvironment& environment)
{
    return environment.value("QT_QUICK_BACKEND") == "software";
}

void Renderer::choose()
{
    if (drawsInSoftware(QProcessEnvironment::systemEnvironment())) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        return;
    }
    // The web view is loaded at its first use, and needs this from the start to draw with OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
