/*
 * Wires the buttons of whichever frame is showing, and turns a press on a section button into a
 * change of frame in the menu host, whose panels for that section all start closed.
 */
#include "ui/menu/level_select.h"

#include "ui/menu/scrollMenuMC.h"

#include <QCoreApplication>

void level_select::frameEntered()
{
    const auto wire = [this](const QString& button, InputHandler handler) {
        child(button)->on(Input::Press, button + "_func", std::move(handler));
    };
    if (shows(State::Closed))
        return wire("ButOpen", [this] { gotoAndStop(State::Open); });

    wire("ButClose", [this] { gotoAndStop(State::Closed); });
    wire("but_quit", &QCoreApplication::quit);
    // The handler keeps a reference to the section, so the table's entries must stay in place for
    // as long as the button can be pressed.
    for (const Section& section : Modules::sections())
        wire("but_" + section.id, [this, &section] { pick(section); });
}

void level_select::pick(const Section& section)
{
    gotoAndStop(State::Closed);
    Clip& host = *parentClip()->parentClip();
    host.gotoAndStop(section.label);
    const Clip& menu = *host.child("scrollMenu");
    for (const Module& module : Modules::all()) {
        if (module.section == &section)
            menu.child(module.panel)->gotoAndStop(scrollMenuMC::PanelFrame::Closed);
    }
    // A panel of the section left behind is out of sight, and none of this one is open.
    scrollMenuMC::MoveBack();
}
