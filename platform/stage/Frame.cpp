/*
 * Creates, shows, hides or discards one item as the enclosing clip changes frame. Clip calls
 * `follow` during its build pass, and initialises the new item afterwards.
 */
#include "platform/stage/Frame.h"

#include "platform/stage/Clip.h"

#include <QQmlContext>
#include <QQmlInfo>

#include <algorithm>

void Frame::follow(const Clip& clip)
{
    m_current = std::ranges::any_of(m_on, [&clip](const QVariant& frame) {
        const bool isLabel = frame.typeId() == QMetaType::QString;
        return clip.currentFrame() == (isLabel ? clip.frameOf(frame.toString()) : frame.toInt());
    });
    setVisible(m_current);
    if ((m_current || m_kept) && !m_placed)
        build();
    else if (!m_current && !m_kept && m_placed)
        Clip::discard(*std::exchange(m_placed, nullptr));
}

void Frame::build()
{
    bindableWidth().setBinding(parentItem()->bindableWidth().makeBinding());
    bindableHeight().setBinding(parentItem()->bindableHeight().makeBinding());

    // Creation is split in two so that the item has its parents before completeCreate finishes its
    // bindings and completion handlers.
    QObject* object = m_component ? m_component->beginCreate(m_component->creationContext()) : nullptr;
    m_placed = qobject_cast<QQuickItem*>(object);
    // Movies have frames too, and their mistakes must not end the app.
    if (!m_placed)
        qmlWarning(this) << "A frame needs one item as its child";
    if (!object)
        return;
    object->setParent(this);
    if (m_placed)
        m_placed->setParentItem(this);
    m_component->completeCreate();
}
