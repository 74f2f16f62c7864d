#include "ui/records/pointsMC.h"

#include "core/data/RootState.h"

void pointsMC::init()
{
    child("close_btn")->on(Input::Press, "closePointsMC_func", [this] { setPosition(parkedPlace); });
}
