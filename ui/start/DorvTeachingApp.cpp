#include "ui/start/DorvTeachingApp.h"

#include "core/data/RootState.h"
#include "platform/stage/Library.h"
#include "platform/stage/Stage.h"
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
    if (!shows(RootState::Main))
        return;
    for (const char* name : {"closeMC", "pointsMC"}) {
        if (Clip* clip = child(name))
            clip->setPosition(parkedPlace);
    }
}
