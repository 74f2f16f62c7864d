/*
 * Narrows the inherited drag to vertical movement, and only while the shared `candrag` is set.
 */
#include "ui/browse/dragbg.h"

void dragbg::init()
{
    DragView::init();
    clickfalse = true;
    candrag = true;
}

void dragbg::OnDragBegin(const InputEvent& event)
{
    DragView::OnDragBegin(event);
    clickfalse = false;
}

void dragbg::OnDragMove(const InputEvent& event)
{
    if (candrag)
        setY(event.stage.y() - beginY);
}
