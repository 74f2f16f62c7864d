/*
 * Draws one book in a row of covers that slide through seven slots, and turns it over to show its
 * syllabuses. create fills in the book, and init loads the pictures and takes up the slot.
 * autoMove steps to a neighbouring slot with tweens; BookListView::isMove, shared with the list,
 * is cleared on arrival, and while it is set a tap does not start the turning animation. That
 * animation plays the clip's frames, frameEntered swaps the front and the icons on the way, and a
 * press on an icon opens its syllabus.
 */
#include "ui/browse/BookCoverListView.h"

#include "core/data/Config.h"
#include "core/data/RootState.h"
#include "platform/media/Bitmap.h"
#include "platform/stage/Library.h"
#include "platform/stage/Tween.h"
#include "ui/browse/BookListView.h"

#include <array>

using namespace std::chrono_literals;

namespace {

constexpr qreal coverY = 165;
// Place and size of a slot share an index: slot 3 is the largest, at x = 441.95 with 400 by 314.5,
// and the end slots shrink to 1 by 1.
constexpr std::array posList{107.0, 60.25, 151.25, 441.95, 734.25, 830.25, 787.0};
constexpr std::array<QSizeF, posList.size()> sizeList{
    {{1, 1}, {100, 78.65}, {200, 157.25}, {400, 314.5}, {200, 157.15}, {100, 78.6}, {1, 1}}};
constexpr auto resizeTime = 500ms;
constexpr auto travelTime = 600ms;

constexpr QRectF pictureBox{5, 5, 400, 310};
constexpr std::array<QPointF, 4> iconListPos{{{46.9, 15.8}, {229.9, 15.8}, {46.9, 168.55}, {229.9, 168.55}}};
constexpr qreal iconSize = 138.65;
constexpr QSizeF iconPictureSize{100, 100};

enum class Face { Closed = 1, Open };
constexpr int restFrame = 1;
constexpr int firstMovingFrame = 2;
constexpr int edgeOnFrame = 8;

} // namespace

std::unique_ptr<BookCoverListView> BookCoverListView::create(int slot, const BookModel& book, int bookIndex)
{
    auto cover = Library::create<BookCoverListView>("Browse/BookCover", {{"title", book.title}});
    cover->mIndex = slot;
    cover->mBook = book;
    cover->mSort = bookIndex;
    return cover;
}

void BookCoverListView::init()
{
    // The order matters: updatePic takes the first entry for the cover and the following ones for
    // the syllabuses.
    QStringList addresses{"res/book/" + mBook.icon};
    for (const SyllabusModel& syllabus : std::as_const(mBook.syllabusList))
        addresses.append("res/book/" + syllabus.icon);
    ResLoader().loadRes(addresses, whileLive(this, [this](const auto& pictures) { updatePic(pictures); }));

    const int slot = std::clamp(mIndex, 0, slotCount - 1);
    setPosition({posList.at(slot), coverY});
    setDisplayWidth(sizeList.at(slot).width());
    setDisplayHeight(sizeList.at(slot).height());
    child("bookbut")->on(Input::Click, "turn", [this] { turn(); });
    showhightlight();
}

void BookCoverListView::autoMove()
{
    mIndex += mIsLeft ? -1 : 1;
    if (mIndex == middleSlot)
        BookListView::currentIndex = mSort;

    // at() throws outside 0 to 6, so a cover in an end slot must not be moved further out. With
    // mIsLeft set, slot 4 becomes 3 and the size grows to 400 by 314.5.
    const QSizeF size = sizeList.at(mIndex);
    Tween::start(*this, "width",
                 {displayWidth(), size.width(), resizeTime, [this](qreal value) { setDisplayWidth(value); }});
    Tween::start(*this, "height", {displayHeight(), size.height(), resizeTime, [this](qreal value) {
                                       setDisplayHeight(value);
                                   }});
    // This hangs on the x tween because it is the longest: at 600 ms the resizing of 500 ms is due
    // to be over, and showhightlight can judge the final width.
    const auto arrive = [this] {
        BookListView::isMove = false;
        showhightlight();
    };
    Tween::start(*this, "x",
                 {x(), posList.at(mIndex), travelTime, [this](qreal value) { setX(value); }, arrive});
}

void BookCoverListView::showhightlight()
{
    Clip* lighttone = child("bookbut/lighttone");
    // The width comes back from a scale, so it may be a hair short.
    if (std::round(displayWidth()) >= sizeList[middleSlot].width())
        lighttone->gotoAndPlay(firstMovingFrame);
    else
        lighttone->gotoAndStop(restFrame);
}

void BookCoverListView::updatePic(const QList<ResLoader::Entry>& pictures)
{
    Bitmap* picture = child("coverBook")->addChild(std::make_unique<Bitmap>(pictures.first().res));
    picture->setName("picture");
    picture->setPosition(pictureBox.topLeft());
    picture->setSize(pictureBox.size());
    // The pictures may arrive after the cover has been turned over.
    picture->setVisible(!isShow);
    // Taps are for the button behind it.
    picture->setEnabled(false);

    // At most four are kept, as many as iconListPos has places, so addIcons can use one index for
    // both.
    for (const ResLoader::Entry& entry : pictures.mid(1, iconListPos.size()))
        m_syllabusPictures.append(entry.res);
}

void BookCoverListView::turn()
{
    Clip* bookbut = child("bookbut");
    bookbut->gotoAndStop(bookbut->shows(Face::Closed) ? Face::Open : Face::Closed);
    if (!BookListView::isMove)
        gotoAndPlay(firstMovingFrame);
}

void BookCoverListView::frameEntered()
{
    // At this frame the cover is seen edge-on, so the swap does not show.
    if (currentFrame() == edgeOnFrame)
        changeFace();
}

void BookCoverListView::changeFace()
{
    isShow = !isShow;
    Clip* coverBook = child("coverBook");
    coverBook->gotoAndStop(isShow ? Face::Open : Face::Closed);
    if (Clip* picture = coverBook->child("picture"))
        picture->setVisible(!isShow);
    if (isShow)
        return addIcons();
    // The icons share one name, so they are removed by that name until none is found.
    while (Clip* icon = coverBook->child("icon"))
        icon->remove();
}

void BookCoverListView::addIcons()
{
    for (qsizetype place = 0; place < m_syllabusPictures.size(); ++place) {
        const SyllabusModel& syllabus = mBook.syllabusList.at(place);
        auto* icon = child("coverBook")
                         ->addChild(Library::create<bookCoverIcon>(
                             "Browse/BookCoverIcon", {{"name", "icon"}, {"label", syllabus.description}}));
        icon->syllabus = syllabus;
        icon->setPosition(iconListPos.at(place));
        icon->setDisplayWidth(iconSize);
        icon->setDisplayHeight(iconSize);
        icon->addChild(std::make_unique<Bitmap>(m_syllabusPictures[place]))->setSize(iconPictureSize);
        icon->on(Input::Press, "openSyllabus", [icon] {
            Config::CurrentSyllabus = icon->syllabus;
            root().gotoAndStop(RootState::Syllabus);
        });
    }
}
