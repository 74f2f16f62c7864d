#include "ui/records/reportframe.h"

namespace {
constexpr QRectF viewport{112, 58, 890, 442};
constexpr QPointF backdropPlace{100, 0};
// It reaches under the page's lower edge, so that no seam shows there on a screen that scales the stage by a
// fraction of a pixel.
constexpr QPointF stripPlace{100, 498};
} // namespace

void reportframe::init()
{
    child("frdrag")->on(Input::Press, "clickme", [this] { clickme(); });
}

void reportframe::clickme()
{
    if (shows(Closed)) {
        addToRoot("Records/ReportBackdrop", "rectagleFR", backdropPlace);
        addToRoot("Records/ReportStrip", "rectagleFR2", stripPlace);
        gotoAndPlay(Opening);
        showUserReport(viewport);
    } else if (currentFrame() <= Open) {
        hideReport();
        gotoAndPlay(Closing);
    }
}
