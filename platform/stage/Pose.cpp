/*
 * Applies the scale per axis and, for an item turned out of the plane, a turn seen in the stage's
 * perspective.
 */
#include "platform/stage/Pose.h"

#include "platform/stage/Stage.h"

Pose::Pose(QQuickItem* item)
    : QQuickTransform(item)
    , m_item(item)
{
    appendToItem(item);
    connect(this, &Pose::changed, this, &Pose::update);
}

void Pose::applyTo(QMatrix4x4* matrix) const
{
    matrix->scale(float(scaleX), float(scaleY));
    if ((rotationX == 0 && rotationY == 0) || !m_item->parentItem())
        return;

    // The perspective belongs to the stage, so the turn is projected there and then brought back.
    Stage& stage = Stage::instance();
    QMatrix4x4 toStage(m_item->parentItem()->itemTransform(&stage, nullptr));
    toStage.translate(float(m_item->x()), float(m_item->y()));
    toStage.scale(float(scaleX), float(scaleY));
    // Depth must scale like width: at 0.5, a point turned 100 units deep lies 50 stage units deep.
    toStage(2, 2) = toStage(0, 0);

    // Read from the last line up: pivot to the origin, X turn, Y turn, and back.
    QMatrix4x4 turn;
    turn.translate(QVector3D(pivot));
    turn.rotate(float(rotationY), 0, 1, 0);
    turn.rotate(float(rotationX), 1, 0, 0);
    turn.translate(-QVector3D(pivot));

    *matrix *= QMatrix4x4((toStage.inverted() * stage.projection() * toStage * turn).toTransform());
}
