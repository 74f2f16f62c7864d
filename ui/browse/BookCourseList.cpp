/*
 * Lets an entry of the course list switch the menu host to its course, and marks the entry that
 * matches the host's current frame. The mark follows the host, not the click, so a switch made
 * elsewhere moves it too.
 */
#include "ui/browse/BookCourseList.h"

#include "ui/menu/scrollMenuMC.h"

#include <algorithm>
#include <array>

namespace {

struct Course {
    int id;
    const char* label; ///< Of the menu host.
};

/// The first is the lesson menu, which also stands for the labels of its other sections.
constexpr std::array<Course, 3> courses{{{39, "main"}, {40, "main5"}, {41, "main9"}}};

} // namespace

void BookCourseItem::init()
{
    on(Input::Click, "choose", [this] { choose(); });
    if (const Clip* menu = root().child("menuMC")) {
        connect(menu, &Clip::currentFrameChanged, this, [this, menu] { follow(*menu); });
        follow(*menu);
    }
}

void BookCourseItem::choose()
{
    qobject_cast<BookCourseList*>(parentClip())->changeStatus(id);
    const auto course = std::ranges::find(courses, id, &Course::id);
    if (course == courses.end())
        return;
    if (scrollMenuMC::loadSwf)
        scrollMenuMC::loadSwf->dispose();
    root().child("menuMC")->gotoAndStop(QString(course->label));
}

void BookCourseItem::follow(const Clip& menu)
{
    const auto shown = std::ranges::find(
        courses, menu.currentFrame(), [&menu](const Course& course) { return menu.frameOf(course.label); });
    // A frame that belongs to none of the courses counts as the first, so the entry with id 39 is
    // marked.
    m_chosen = id == (shown == courses.end() ? courses.front() : *shown).id;
    emit chosenChanged();
}
