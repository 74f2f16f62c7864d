/*
 * Parks the close control at the start, passes its clicks to the scroll menu, and derives its
 * visibility from its position alone.
 */
#include "ui/menu/CloseControl.h"

#include "core/data/RootState.h"
#include "ui/menu/scrollMenuMC.h"

CloseControl::CloseControl(QQuickItem* parent)
    : Clip(parent)
{
    // Visibility has no stored flag, so a change of either coordinate must announce it.
    connect(this, &QQuickItem::xChanged, this, &CloseControl::inViewChanged);
    connect(this, &QQuickItem::yChanged, this, &CloseControl::inViewChanged);
}

bool CloseControl::isInView() const
{
    return position() != parkedPlace;
}

void CloseControl::init()
{
    setPosition(parkedPlace);
    child("close_btn")->on(Input::Click, "close_func", &scrollMenuMC::close_func);
}
