/*
 * Switches the side bar between its two states and shifts the matching root controls along with
 * it.
 */
#include "ui/browse/side_bar.h"

#include <array>

namespace {

struct Control {
    const char* name;
    qreal openX;
};

constexpr std::array<Control, 4> controls{
    {{"courseList", 0}, {"userpoint", 3.2}, {"pts", 67.25}, {"btnBack", 34.5}}};
constexpr qreal travel = 100;

} // namespace

void side_bar::frameEntered()
{
    // Each tab exists only in its own state, and its handler goes with it.
    if (shows(State::Closed))
        child("activatesidebar")->on(Input::Click, "open", [this] { slide(State::Open); });
    else
        child("activatesidebar2")->on(Input::Click, "close", [this] { slide(State::Closed); });
}

void side_bar::slide(State state)
{
    gotoAndStop(state);
    placeControls(state);
}

void side_bar::placeControls(State state)
{
    for (const Control& control : controls) {
        // Positions are computed from the open place, not the present one, so repeated calls do
        // not add up: `userpoint` stands at 3.2 when open and -96.8 when closed. Controls that the
        // root lacks are skipped.
        if (Clip* clip = root().child(control.name))
            clip->setX(control.openX - (state == State::Open ? 0 : travel));
    }
}
