/*
 * Turns a drag into one step of a ring of book covers. A frame handler waits for a current course,
 * then lays out the covers once, with book 0 in the middle. When a drag ends, its horizontal
 * length decides whether a step follows: one end cover goes, a new one enters from beyond the
 * other end, and the whole row moves on. The shared list must hold one cover for each slot
 * whenever the depths are set.
 */
#include "ui/browse/BookListView.h"

#include "core/Helper.h"
#include "core/data/Config.h"
#include "platform/stage/Stage.h"
#include "ui/browse/BookCoverListView.h"

#include <array>

namespace {

constexpr int slotCount = BookCoverListView::slotCount;
constexpr int middleSlot = BookCoverListView::middleSlot;

/// The depth that each position of the list is moved to, in turn.
constexpr std::array<int, slotCount> childIndex{0, 1, 2, 3, 2, 1, 0};

constexpr qreal shortestDrag = 5;
constexpr qreal longestDrag = 300;

bool fillsCarousel(qsizetype books)
{
    return books == 8 || books == 10;
}

} // namespace

void BookListView::init()
{
    DragView::init();
    on(Input::EnterFrame, "initData", [this] { initData(); });
}

void BookListView::initData()
{
    if (!Config::CurrentCourse)
        return;
    // Reached only once a course is set; until then the handler tries again on the next frame.
    off(Input::EnterFrame, "initData");

    Helper::cleanMovie(this);
    coverList.clear();
    isMove = false;
    if (!fillsCarousel(Config::CurrentCourse->bookList.size()))
        return;

    m_bookList = Config::CurrentCourse->bookList;
    currentIndex = 0;
    for (int slot = 0; slot < slotCount; ++slot)
        coverList.append(addCover(slot, slot - middleSlot));
    setIndex();
    emit turned();
}

void BookListView::OnDragEnd(const InputEvent& event)
{
    DragView::OnDragEnd(event);
    // The press and the release may have hit covers of different scales, so their local points do not
    // compare.
    const auto ownX = [this](QPointF point) { return mapFromItem(&Stage::instance(), point).x(); };
    const qreal distance = std::abs(ownX(event.stage) - ownX({stageBeginX, stageBeginY}));
    // An empty list must not step, because the wrap in addCover() would divide by zero. A press at
    // stage x 400 released at 340 gives -60, so the step goes left.
    if (!m_bookList.isEmpty() && distance >= shortestDrag && distance <= longestDrag)
        step(int(event.stage.x() - stageBeginX) <= 0);
}

void BookListView::step(bool isLeft)
{
    isMove = true;
    if (isLeft) {
        // The cover leaves the list first, so the list is already right when its removal is
        // signalled.
        coverList.takeFirst()->remove();
        coverList.append(addCover(slotCount, currentIndex + middleSlot + 1));
    } else {
        coverList.takeLast()->remove();
        coverList.prepend(addCover(-1, currentIndex - middleSlot - 1));
    }
    setIndex();
    for (BookCoverListView* cover : std::as_const(coverList)) {
        cover->mIsLeft = isLeft;
        cover->autoMove();
    }
    emit turned();
}

BookCoverListView* BookListView::addCover(int slot, int bookIndex)
{
    // Adding the count keeps the remainder from going negative: with 8 books, -3 becomes 5 and 8
    // becomes 0.
    const int index = (bookIndex + bookCount()) % bookCount();
    BookCoverListView* cover = addChild(BookCoverListView::create(slot, m_bookList[index], index));
    // The list outlives every carousel.
    connect(cover, &Clip::removed, [cover] { coverList.removeOne(cover); });
    return cover;
}

void BookListView::setIndex()
{
    for (int position = 0; position < slotCount; ++position)
        setChildIndex(*coverList[position], childIndex[position]);
}
