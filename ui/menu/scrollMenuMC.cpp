/*
 * Wires an opener for each module in init; openModule then shows the panel, wires its exit and its
 * items, and adds the painter. A click on an item passes its path and record name through two
 * shared strings to showlesson, which launches the movie and has the play recorded. The refresh
 * button is moved away when a panel opens and comes back when the panel's exit is clicked.
 */
#include "ui/menu/scrollMenuMC.h"

#include "core/Sqlite.h"
#include "core/Wire.h"
#include "core/data/Config.h"
#include "ui/menu/LessonLaunch.h"
#include "ui/records/recordlessonAll.h"

namespace {

constexpr QPointF away{9999, 9999};
constexpr QPointF refreshHome{813.15, 512};

void moveRefresh(QPointF place)
{
    if (Clip* button = Clip::root().child("Refresh"))
        button->setPosition(place);
}

} // namespace

void scrollMenuMC::init()
{
    for (const Module& module : Modules::all()) {
        const Input input = module.isLetter() ? Input::Click : Input::Press;
        child(module.opener)->on(input, module.openHandler, [this, &module] { openModule(module); });
    }
}

void scrollMenuMC::openModule(const Module& module)
{
    ButtonSound.play();
    for (const Module& other : Modules::all()) {
        // An empty group means that the module closes no other. With A and B in one group and C in
        // none, opening A closes B but leaves C open, and opening C closes neither.
        if (&other != &module && !module.closeGroup.isEmpty() && other.closeGroup == module.closeGroup)
            child(other.panel)->gotoAndStop(PanelFrame::Closed);
    }
    Clip& panel = *child(module.panel);
    panel.gotoAndStop(PanelFrame::Open);

    panel.child("Exit")->on(Input::Click, module.closeHandler, [&panel] {
        panel.gotoAndStop(PanelFrame::Closed);
        MoveBack();
    });
    for (const LessonItem& item : module.items)
        panel.child(item.button)->on(Input::Click, item.handler, [&item] { playItem(item); });

    // The painter takes its module from here.
    Config::LessonCode = module.code;
    auto painter = std::make_unique<recordlessonAll>();
    painter->setName("CodeAdded");
    painter->setPosition(away);
    panel.addChild(std::move(painter));
    MoveAway();
}

void scrollMenuMC::playItem(const LessonItem& item)
{
    // Both strings must be set before showlesson, which reads them instead of taking arguments.
    filestring = item.path;
    filestring2 = item.recordName();
    showlesson();
}

void scrollMenuMC::reload_func(const QString& path)
{
    filestring = path;
    // The service counts every lesson that a movie starts under this one name.
    filestring2 = "s5_vocab";
    showlesson();
}

void scrollMenuMC::close_func()
{
    LessonLoadSwf::dispose();
}

void scrollMenuMC::showlesson()
{
    // The record depends on the launch: when play gives false, no row is written.
    if (LessonLaunch::play(loadSwf, filestring))
        sendresult("Literature", 1, filestring2);
}

void scrollMenuMC::sendresult(const QString& stageName, int timeUse, const QString& recordName)
{
    if (!Config::isSignedIn())
        return;
    Sqlite(Config::dbPath)
        .ExecuteSql(
            "INSERT INTO ResultRecord (stagename, timeuse, username, process, location, comid, status) "
            "VALUES (:stage, :time, :user, :process, :location, :device, 0)",
            {{":stage", stageName},
             {":time", timeUse},
             {":user", Config::CurrentUser->username},
             {":process", recordName},
             {":location", Config::locationText()},
             {":device", Wire::text(Config::loginaccessUsername)}});
}

void scrollMenuMC::MoveAway()
{
    moveRefresh(away);
}

void scrollMenuMC::MoveBack()
{
    moveRefresh(refreshHome);
}
