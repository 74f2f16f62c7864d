#pragma once

#include <QQuickItem>

/// The part of a clip's placement that a plain item lacks: a scale per axis, and a turn out of the plane
/// that is seen under the stage's perspective.
class Pose : public QQuickTransform {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal scaleX MEMBER scaleX NOTIFY changed)
    Q_PROPERTY(qreal scaleY MEMBER scaleY NOTIFY changed)
    Q_PROPERTY(qreal rotationX MEMBER rotationX NOTIFY changed)
    Q_PROPERTY(qreal rotationY MEMBER rotationY NOTIFY changed)
    Q_PROPERTY(QPointF pivot MEMBER pivot NOTIFY changed)

public:
    explicit Pose(QQuickItem* item);

    void applyTo(QMatrix4x4* matrix) const override;

    // Whoever writes these emits `changed`.
    qreal scaleX = 1;
    qreal scaleY = 1;
    qreal rotationX = 0; ///< In degrees.
    qreal rotationY = 0;
    QPointF pivot; ///< The point of the item that it turns about.

signals:
    void changed();

private:
    QQuickItem* m_item;
};
