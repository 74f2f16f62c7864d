#include "ui/start/DorvTeachingApp.h"

#include "core/data/RootState.h"
#include "platform/stage/Library.h"
#include "platform/stage/Stage.h"
#include "ui/browse/side_bar.h"
#include "ui/menu/scrollMenuMC.h"
#include "ui/theme/Assets.h"

namespace {
constexpr qreal fieldOfView = 95.996435;
constexpr QPointF projectionCentre{240, 400};
} // namespace

void DorvTeachingApp::show()
{
    Assets::loadFonts();
    Stage::instance().showRoot(Library::create("Start/Root"));
}

void DorvTeachingApp::reload_func(const QString& path)
{
    scrollMenuMC::reload_func(path);
}

void DorvTeachingApp::init()
{
    Stage::instance().setPerspective(fieldOfView, projectionCentre);
}

void DorvTeachingApp::frameEntered()
{
    // The balance stays from the main screen, where the side bar may have slid it away.
    if (shows(RootState::Syllabus))
        side_bar::placeControls(side_bar::State::Open);
    if (!shows(RootState::Main))
        return;
    child<side_bar>("sidebar")->slide(side_bar::State::Open);
    for (const char* name : {"closeMC", "pointsMC"}) {
        if (Clip* clip = child(name))
            clip->setPosition(parkedPlace);
    }
}
