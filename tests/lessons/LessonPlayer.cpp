/*
 * Plays a lesson the way a child would, without a real screen or real time. A test loads a lesson
 * by its path, then has it tap or draw what the lesson currently wants. Items are found by the
 * properties they declare, such as "wanted" or "wantedPath", and their places are measured in the
 * coordinates of the root item. Frames and time move only when a method advances them.
 */
#include "tests/lessons/LessonPlayer.h"

#include "core/data/Config.h"
#include "lessons/pack/Install.h"
#include "platform/device/Directories.h"
#include "platform/media/Sound.h"

namespace {

constexpr QSize page{736, 552};

void collect(QQuickItem& item, const char* property, QList<QQuickItem*>& found)
{
    // Returning here skips the children as well, so nothing inside a hidden or fully transparent
    // item is found. A parent comes before its children in the result.
    if (!item.isVisible() || item.opacity() == 0)
        return;
    if (item.metaObject()->indexOfProperty(property) >= 0)
        found.append(&item);
    for (QQuickItem* child : item.childItems())
        collect(*child, property, found);
}

/// Rows and grids place their items before a frame is drawn, and the test's time passes without frames.
void layOut(QQuickItem& item)
{
    // Children go first, so that a row or grid is arranged with their final sizes.
    for (QQuickItem* child : item.childItems())
        layOut(*child);
    item.ensurePolished();
}

// Looks up the movie's place in the database and reads those bytes from the installed expansion
// file. The result is empty if the path is not listed or the file cannot be opened.
QByteArray readMovie(const QString& path)
{
    const auto range = Sqlite(Config::dbPath)
                           .SelectRow("SELECT * FROM LessonFileList WHERE name = :name", {{":name", path}});
    QFile file(shippedExpansionFile(Directories::install()));
    if (!range || !file.open(QIODevice::ReadOnly) || !file.seek(range->value("begin").toLongLong()))
        return {};
    return file.read(range->value("size").toLongLong());
}

} // namespace

LessonPlayer::LessonPlayer()
{
    // reload_func only records the path it is given. A test can read from it which lesson was
    // asked for.
    show("Clip { property string requested; property bool silenceTold; "
         "function reload_func(path) { requested = path; } }");
}

bool LessonPlayer::load(const QString& path)
{
    // Clears the last request, so that one found later was made by this lesson.
    root().setProperty("requested", QString());
    m_loader.reset();
    settle();
    m_loader.emplace(readMovie(path), [this](std::unique_ptr<Clip> movie, QSize) {
        // The activity is the movie's first child item, so a loaded movie must have at least one.
        if (movie)
            m_activity = root().addChild(std::move(movie))->childItems().first();
    });
    advanceFrames(1);
    waitUntilShown();
    return m_activity;
}

void LessonPlayer::waitUntilShown()
{
    // Stops after 100 frames even if the lesson is still arriving, so a stuck lesson cannot hang
    // the test.
    for (int frame = 0; frame < 100 && m_activity && is("arriving"); ++frame)
        advanceFrames(1);
}

QList<QQuickItem*> LessonPlayer::itemsWith(const char* property) const
{
    QList<QQuickItem*> found;
    // Must come before collecting, because callers measure and tap the items that are returned.
    layOut(activity());
    collect(activity(), property, found);
    return found;
}

QList<QQuickItem*> LessonPlayer::wanted() const
{
    QList<QQuickItem*> found = itemsWith("wanted");
    found.removeIf(
        [](const QQuickItem* item) { return !item->isEnabled() || !item->property("wanted").toBool(); });
    return found;
}

QList<QQuickItem*> LessonPlayer::unwanted() const
{
    QList<QQuickItem*> found = itemsWith("wanted");
    found.removeIf([](const QQuickItem* item) {
        // An item that is not wanted counts only if it is a choice; others are no wrong answers.
        return !item->isEnabled() || item->property("wanted").toBool() || !item->property("choice").toBool();
    });
    return found;
}

void LessonPlayer::tapItem(const QQuickItem& item)
{
    tapAt(placeOf(item).center());
}

void LessonPlayer::draw(const QQuickItem& item, const QVariantList& points)
{
    constexpr int pointsPerMove = 4;
    // The list holds x and y in turn, so 20 numbers are 10 points and the last has index 9. The
    // pen then goes down at 0, moves to 4, 8 and 9, and lifts. At least one point is needed.
    const qsizetype last = points.size() / 2 - 1;
    const auto point = [&](qsizetype index) {
        return item.mapToItem(&root(), QPointF(points[2 * index].toReal(), points[2 * index + 1].toReal()));
    };
    pressAt(point(0));
    for (qsizetype index = pointsPerMove; index < last; index += pointsPerMove)
        moveTo(point(index));
    // Goes to the last point separately, since the steps of four may miss it.
    moveTo(point(last)).release();
}

void LessonPlayer::listen()
{
    constexpr auto pause = 250ms;
    constexpr auto longest = 5min;
    // Ends after two silent steps in a row: quiet is 250 ms after the first, which is not yet more
    // than the pause, and 500 ms after the second. Five minutes is the limit if the sound never
    // stops.
    for (auto waited = 0ms, quiet = 0ms; quiet <= pause && waited < longest; waited += pause) {
        const qsizetype started = devices.played.size();
        advance(pause);
        // A sound that started and ended within one step is no longer playing, but the longer list
        // of played sounds reveals it.
        quiet = Sound::anyPlaying() || devices.played.size() > started ? 0ms : quiet + pause;
    }
}

// Does the next thing that the lesson wants and returns false if there is none, so a test can call
// it until the lesson is done. An enabled drawing sheet comes before things to tap.
bool LessonPlayer::act()
{
    waitUntilShown();
    if (const QList<QQuickItem*> sheets = itemsWith("wantedPath");
        !sheets.isEmpty() && sheets.first()->isEnabled()) {
        draw(*sheets.first(), sheets.first()->property("wantedPath").toList());
        return true;
    }
    const QList<QQuickItem*> targets = wanted();
    if (!targets.isEmpty())
        tapItem(*targets.first());
    return !targets.isEmpty();
}

QStringList LessonPlayer::layoutFaults() const
{
    constexpr qreal leastTarget = 63.5;
    const QRectF bounds(QPointF(), page);
    QStringList faults;
    for (const QQuickItem* label : itemsWith("contentWidth")) {
        const QString text = label->property("text").toString();
        if (!text.isEmpty()
            && (label->property("contentWidth").toReal() > label->width() + 1
                || !bounds.contains(placeOf(*label).center())))
            faults.append("cut off: " + text);
    }
    for (const QQuickItem* item : itemsWith("wanted")) {
        const QRectF place = placeOf(*item);
        const QString name = item->property("name").toString();
        if (!bounds.contains(place))
            faults.append("off the page: " + name);
        // The shorter side decides, so a wanted item of 80 by 60 is too small. Items that are not
        // wanted now need only lie on the page.
        if (item->property("wanted").toBool() && std::min(place.width(), place.height()) < leastTarget)
            faults.append("too small: " + name);
    }
    return faults;
}

QRectF LessonPlayer::placeOf(const QQuickItem& item) const
{
    // Maps the whole rectangle, so scaling by the item's parents counts towards the size that is
    // measured.
    return item.mapRectToItem(&root(), item.boundingRect());
}
