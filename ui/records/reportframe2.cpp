#include "ui/records/reportframe2.h"

namespace {
constexpr QRectF viewport{112, 58, 838, 442};
}

void reportframe2::frameEntered()
{
    // Each state has buttons of its own, so their handlers end with it.
    if (shows(State::Closed)) {
        child("rpt_but")->on(Input::Press, "clickme", [this] { gotoAndStop(State::Menu); });
    } else if (shows(State::Menu)) {
        child("rpt_but")->on(Input::Press, "closemme", [this] { gotoAndStop(State::Closed); });
        child("showrepbut")->on(Input::Press, "showreport", [this] { showreport(); });
    } else {
        child("closerepbut")->on(Input::Press, "closereport", [this] { closereport(); });
    }
}

void reportframe2::showreport()
{
    showUserReport(viewport);
    gotoAndStop(State::Report);
}

void reportframe2::closereport()
{
    hideReport();
    gotoAndStop(State::Menu);
}
