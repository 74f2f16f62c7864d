/*
 * Takes the user back on a click, after clearing what the current screen has put up: the loaded
 * menu or lesson content, the package buttons or the type tabs.
 */
#include "ui/browse/BackButtons.h"

#include "core/data/RootState.h"
#include "ui/browse/Packages.h"
#include "ui/browse/TypeTab.h"
#include "ui/browse/showiconbut.h"
#include "ui/menu/scrollMenuMC.h"

void BookBtnBack::init()
{
    on(Input::Click, "goBack", goBack);
}

void BookBtnBack::goBack()
{
    if (root().shows(RootState::Main)) {
        if (scrollMenuMC::loadSwf)
            scrollMenuMC::loadSwf->dispose();
    } else if (root().shows(RootState::Packages)) {
        Packages::removeButtons();
    } else {
        // In any other root state a click does nothing, so the root stays where it is.
        return;
    }
    root().gotoAndStop(RootState::Start);
}

void LessonBtnBack::init()
{
    on(Input::Click, "goBack", goBack);
}

void LessonBtnBack::goBack()
{
    for (int index = 0; const Clip* clip : root().childClips())
        qDebug("%d %s %s", index++, qPrintable(clip->name()), clip->metaObject()->className());
    for (const TypeTab::Kind& kind : TypeTab::kinds())
        root().removeChild(kind.type);
    if (showiconbut::loadSwf)
        showiconbut::loadSwf->dispose();
    root().gotoAndStop(RootState::Main);
}
