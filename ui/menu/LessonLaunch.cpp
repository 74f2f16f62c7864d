/*
 * Swaps the playing movie for a new one and reports each stage in a text field on the root.
 * Fitting the movie and charging the point wait for the callback that the player gets.
 */
#include "ui/menu/LessonLaunch.h"

#include "core/Wire.h"
#include "core/data/Config.h"
#include "core/data/UserServer.h"
#include "platform/stage/TextField.h"

namespace {

constexpr qreal movieHeight = 552;
// A 4:3 picture: 552 / 3 * 4 = 736.
constexpr qreal movieWidth = movieHeight / 3 * 4;

void showText(const char* name, const QString& text)
{
    if (auto* field = Clip::root().child<TextField>(name))
        field->setText(text);
}

void subUserPoint()
{
    UserServer().subUserPoint();
    // Read after the charge, so that the field shows the balance as it stands then.
    if (Config::CurrentUser)
        showText("userpoint", QString::number(Config::CurrentUser->point));
}

void onShown(LessonLoadSwf& player)
{
    player.setHeight(movieHeight);
    player.setWidth(movieWidth);
    showText("texttext", "clickshow3");
    subUserPoint();
    player.autoLeft();
}

} // namespace

bool LessonLaunch::play(std::unique_ptr<LessonLoadSwf>& slot, const QString& moviePath)
{
    showText("texttext", "clickshow1");
    LessonLoadSwf::dispose();
    showText("texttext", "clickshow2");
    auto player = LessonLoadSwf::create(moviePath, Clip::root(), onShown);
    // On failure the slot keeps its former content, though dispose() has already run.
    if (!player)
        return false;
    slot = std::move(player);
    showText("texttext", "swfpath=" + Wire::text(Config::swfPath));
    return true;
}
