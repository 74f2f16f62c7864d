/*
 * Makes the button for one lesson, loads its icon from the shipped files, and on a press shows the
 * group title and starts the movie.
 */
#include "ui/browse/showiconbut.h"

#include "core/data/Config.h"
#include "platform/media/Bitmap.h"
#include "platform/net/Resources.h"
#include "platform/stage/Library.h"
#include "platform/stage/TextField.h"
#include "ui/menu/LessonLaunch.h"

#include <QDir>

std::unique_ptr<showiconbut> showiconbut::create(const LessonModel& lesson, const QString& groupTitle)
{
    auto button = Library::create<showiconbut>(
        "Browse/LessonIconButton",
        {{"name", QString::number(lesson.id)}, {"label", lesson.description}, {"group", groupTitle}});
    button->lesson = lesson;
    button->givenname = groupTitle;
    return button;
}

std::optional<QString> showiconbut::iconPath(const QString& lessonIcon)
{
    const QString shipped = "res/icon/";
    const QString hosted = Config::imageHost + "/ZUPRA/icon/";
    const qsizetype start = lessonIcon.indexOf(hosted);
    // Both "a.png" and the hosted address of a.png become "res/icon/a.png". The path is cleaned
    // before the check, so "../b.png" turns into "res/b.png" and is refused. An empty icon is
    // refused too, as cleaning drops the final slash.
    const QString path = QDir::cleanPath(shipped + lessonIcon.mid(start < 0 ? 0 : start + hosted.size()));
    return path.startsWith(shipped) ? std::optional(path) : std::nullopt;
}

void showiconbut::init()
{
    on(Input::Press, "launch", [this] { launch(); });
    if (const auto path = iconPath(lesson.lesson_icon))
        Resources::loadImage(*path, this,
                             [this](const QImage& image) { child<Bitmap>("picture")->setImage(image); });
}

void showiconbut::launch()
{
    if (auto* giventitle = root().child<TextField>("giventitle"))
        giventitle->setText(givenname);
    // The slot is shared, so a new launch replaces the player that another button left there.
    LessonLaunch::play(loadSwf, lesson.lesson_file);
}
