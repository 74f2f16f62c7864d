/*
 * Builds clips from QML layouts. The first call for a layout loads its component and parks it
 * under the stage's engine by name; later calls find it there.
 */
#include "platform/stage/Library.h"

#include "platform/stage/Stage.h"

#include <QQmlComponent>
#include <QQmlEngine>

std::unique_ptr<Clip> Library::create(const QString& layout, const QVariantMap& properties)
{
    QQmlEngine& engine = Stage::instance().engine();
    auto* component = engine.findChild<QQmlComponent*>(layout, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&engine, QUrl("qrc:/Phonics/" + layout + ".qml"), &engine);
        component->setObjectName(layout);
    }
    // A component that isn't ready, or a top object that isn't a clip, ends the process below, so
    // callers never get null.
    auto* clip = qobject_cast<Clip*>(component->isReady() ? component->createWithInitialProperties(properties)
                                                          : nullptr);
    if (!clip)
        qFatal("The layout %s cannot be built: %s", qPrintable(layout), qPrintable(component->errorString()));
    return std::unique_ptr<Clip>(clip);
}
