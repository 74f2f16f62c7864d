/*
 * Follows one pointer from press to release and hands the stages to overridable hooks. A press on
 * the view adds move and end handlers to the stage; the end takes them off again and restores the
 * press handler.
 */
#include "ui/browse/DragView.h"

#include "core/Helper.h"
#include "platform/stage/Stage.h"

namespace {
constexpr auto handlerName = "drag";
}

void DragView::init()
{
    if (const QString system = Helper::getOS(); system == "win" || system == "mac")
        m_inputs = {Input::Press, Input::Move, Input::Release};
    listenForPress();
}

void DragView::OnDragBegin(const InputEvent& event)
{
    beginX = event.local.x();
    beginY = event.local.y();
    stageBeginX = event.stage.x();
    stageBeginY = event.stage.y();
}

void DragView::OnDragMove(const InputEvent& event)
{
    // A press at local (10, 5) with the pointer now at stage (200, 100) puts the view at (190,
    // 95).
    setPosition(event.stage - QPointF(beginX, beginY));
}

void DragView::listenForPress()
{
    on(m_inputs.press, handlerName, [this](const InputEvent& event) {
        event.type == Input::Press ? touchBeginC(event) : touchBegin(event);
    });
}

void DragView::begin(const InputEvent& event)
{
    // The whole stage is listened to, so that a drag goes on when the pointer leaves the view.
    Stage::instance().on(m_inputs.move, handlerName, this, [this](const InputEvent& next) { move(next); });
    Stage::instance().on(m_inputs.end, handlerName, this, [this](const InputEvent& last) { end(last); });
    OnDragBegin(event);
}

void DragView::move(const InputEvent& event)
{
    // No second press may start a drag while this one is moving; end() listens again.
    off(m_inputs.press, handlerName);
    OnDragMove(event);
}

void DragView::end(const InputEvent& event)
{
    listenForPress();
    // The stage handlers go before the hook runs, so an override finds the drag already over.
    Stage::instance().off(m_inputs.move, handlerName, this);
    Stage::instance().off(m_inputs.end, handlerName, this);
    OnDragEnd(event);
}
