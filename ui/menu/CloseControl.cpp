#include "ui/menu/CloseControl.h"

#include "core/data/RootState.h"
#include "ui/menu/scrollMenuMC.h"

void CloseControl::init()
{
    setPosition(parkedPlace);
    child("close_btn")->on(Input::Click, "close_func", &scrollMenuMC::close_func);
}
