#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

class Clip;

/// Places its one child on some frames of the enclosing clip. The child is built when the clip enters one of
/// those frames and destroyed when it enters another; a `kept` child is only hidden then.
///
///     Frame { on: [2, "uploadstart"]; Button { name: "stop" } }
///
/// A frame lies exactly over its parent. To place several children, wrap them in an Item.
class Frame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList on MEMBER m_on)
    Q_PROPERTY(bool kept MEMBER m_kept)
    Q_PROPERTY(QQmlComponent* content MEMBER m_component)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    using QQuickItem::QQuickItem;

    /// Builds, shows, hides or destroys the child to suit the clip's current frame.
    void follow(const Clip& clip);

    /// The child while it exists, or null.
    QQuickItem* placed() const { return m_placed; }
    bool isCurrent() const { return m_current; }

private:
    void build();

    QVariantList m_on;
    bool m_kept = false;
    QQmlComponent* m_component = nullptr;
    QPointer<QQuickItem> m_placed;
    bool m_current = false;
};
