/*
 * Runs the three lesson tabs as an accordion: a click closes the other two, then opens or closes
 * the clicked one. Opening fills the list with a button for each lesson and a bar for each group,
 * and sets up two arrows if the list is tall. Holding an arrow moves the list a step each frame
 * until it meets a limit. The open flags and lesson counts are static and reached through the
 * table of kinds, so they outlast the tabs.
 */
#include "ui/browse/TypeTab.h"

#include "platform/stage/Library.h"
#include "ui/browse/dragbg.h"
#include "ui/browse/showiconbut.h"

#include <algorithm>
#include <array>

namespace {

// Whether each tab is open, and how many lessons its last opening listed.
struct clickintro {
    static inline int checkcounter2 = 0;
    static inline int introcounter = 0;
};
struct clicklesson {
    static inline int checkcounter = 0;
    static inline int lessoncounter = 0;
};
struct clicktest {
    static inline int checkcounter2 = 0;
    static inline int testcounter = 0;
};

constexpr QPointF firstButton{15, 10};
constexpr qreal rowHeight = 60;
constexpr qreal groupPadding = 15;
constexpr qreal groupGap = 5;
constexpr int barDepth = 1;

constexpr int fewestToDrag = 3;
constexpr qreal tallestWithoutArrows = 200;
constexpr qreal shortestToScroll = 171;
constexpr qreal scrollStep = 5;

} // namespace

std::span<const TypeTab::Kind> TypeTab::kinds()
{
    // The table is static because tabs keep pointers into it. Its entries are const, yet the flag
    // and the counter can be written, since they are held by reference.
    static const std::array<Kind, 3> table{{
        {"INTRO", 18.45, 267, 437, {"LESSON", "TEST"}, clickintro::checkcounter2, clickintro::introcounter},
        {"LESSON",
         108.45,
         174,
         344,
         {"TEST", "INTRO"},
         clicklesson::checkcounter,
         clicklesson::lessoncounter},
        {"TEST", 198.45, 86, 256, {"LESSON", "INTRO"}, clicktest::checkcounter2, clicktest::testcounter},
    }};
    return table;
}

std::unique_ptr<TypeTab> TypeTab::create(const Kind& kind, const SyllabusModel& syllabus)
{
    // The name must be the type, because clickme() finds the other tabs on the root by it.
    auto tab = Library::create<TypeTab>("Browse/LessonTab",
                                        {{"name", kind.type}, {"y", kind.y}, {"topLimit", kind.topLimit}});
    tab->m_kind = &kind;
    const auto type = std::ranges::find(syllabus.lessonTypeList, kind.type, &LessonTypeModel::title);
    if (type != syllabus.lessonTypeList.end())
        tab->m_groups = type->groupList;
    else
        tab->gotoAndStop(State::Unavailable);
    return tab;
}

void TypeTab::init()
{
    // The flag may still be 1 from an earlier tab of this kind, and the first click would then
    // close instead of open.
    m_kind->openFlag = 0;
    child("clickarea")->on(Input::Click, "clickme", [this] { clickme(); });
}

void TypeTab::clickme()
{
    if (shows(State::Unavailable))
        return;
    for (const QString& name : m_kind->others) {
        if (auto* other = root().child<TypeTab>(name))
            other->close();
    }
    // Reset before the open check, so a click that closes the tab leaves a count of 0 and a click
    // that opens it starts from 0.
    m_kind->iconCounter = 0;
    if (m_kind->openFlag == 1)
        return close();

    gotoAndStop(State::Open);
    buildList();
    m_kind->openFlag = 1;
    // This has to follow buildList(), which does the counting.
    dragbg::candrag = m_kind->iconCounter >= fewestToDrag;
    setUpArrows();
}

void TypeTab::close()
{
    // A tab closes its neighbours without asking for their state, so an unavailable one must keep
    // its look.
    if (!shows(State::Unavailable))
        gotoAndStop(State::Closed);
    m_kind->openFlag = 0;
}

void TypeTab::buildList()
{
    Clip* list = child("dgbg");
    qreal top = 0;
    for (const LessonGroupModel& group : std::as_const(m_groups)) {
        qreal rows = 0;
        for (const LessonModel& lesson : group.lessonList) {
            list->addChild(showiconbut::create(lesson, group.title))
                ->setPosition(firstButton + QPointF(0, top + rows));
            // Two lessons in the first group put buttons at y 10 and 70 and give a bar of height
            // 135. The next group then starts at 140, its first button at 150.
            rows += rowHeight;
            ++m_kind->iconCounter;
        }
        Clip* bar = list->addChild(Library::create(
            "Browse/GroupBar", {{"name", group.title}, {"y", top}, {"height", rows + groupPadding}}));
        // The bar is added after its buttons and would cover them if it stayed on top.
        list->setChildIndex(*bar, barDepth);
        top += bar->height() + groupGap;
    }
}

void TypeTab::setUpArrows()
{
    Clip* nn = child("nn");
    Clip* pp = child("pp");
    Clip* list = child("dgbg");
    if (list->displayHeight() <= tallestWithoutArrows) {
        nn->gotoAndStop(Arrow::Hidden);
        pp->gotoAndStop(Arrow::Hidden);
        return;
    }
    nn->gotoAndStop(Arrow::Usable);
    // The moves listen on the list, so they end with it when the tab closes.
    nn->on(Input::TouchBegin, "clickup",
           [this, list] { list->on(Input::EnterFrame, "moveup", [this] { moveup(); }); });
    pp->on(Input::TouchBegin, "clickdown",
           [this, list] { list->on(Input::EnterFrame, "movedown", [this] { movedown(); }); });
    nn->on(Input::TouchLeave, "rmclickup", [list] { list->off(Input::EnterFrame, "moveup"); });
    pp->on(Input::TouchLeave, "rmclickdown", [list] { list->off(Input::EnterFrame, "movedown"); });
}

void TypeTab::moveup()
{
    child("pp")->gotoAndStop(Arrow::Usable);
    Clip* list = child("dgbg");
    const qreal height = list->displayHeight();
    // The limits of each kind lie 170 apart, one less than the shortest list that scrolls. An
    // INTRO list of height 300 at y 267 moves while its bottom is at 437 or below, and so stops at
    // y 132 with its bottom at 432.
    if (list->y() + height >= m_kind->bottomLimit && height >= shortestToScroll)
        return list->setY(list->y() - scrollStep);
    child("nn")->gotoAndStop(Arrow::AtLimit);
    list->off(Input::EnterFrame, "moveup");
}

void TypeTab::movedown()
{
    child("nn")->gotoAndStop(Arrow::Usable);
    Clip* list = child("dgbg");
    if (list->y() < m_kind->topLimit)
        return list->setY(list->y() + scrollStep);
    // A step can overshoot, say from 265 to 270 with a limit of 267; the next frame puts the list
    // back on the limit.
    list->setY(m_kind->topLimit);
    child("pp")->gotoAndStop(Arrow::AtLimit);
    list->off(Input::EnterFrame, "movedown");
}
