/*
 * Builds a picture from a list of things separated by commas, painted in the order written.
 * compose parses each entry into a Thing and draws it as a cord, a placed figure or prop, or a
 * backdrop. The Sketch passes from entry to entry and remembers the latest surface, hand and
 * crown, so a thing can only be held by one written before it. scene shows the result in a fixed
 * view, portrait in a square around what is painted.
 */
#include "lessons/plan/stories/Illustrator.h"

#include "lessons/plan/Assets.h"
#include "lessons/plan/Course.h"

#include <algorithm>
#include <optional>

namespace {

constexpr qreal usualFigureHeight = 180;
constexpr QPointF usualFigurePlace(300, 325);
/// How far a thing sinks into what it stands on, so that no gap shows between them.
constexpr qreal overlap = 3;
constexpr qreal portraitMargin = 4;

Drawing cord(const Line& line, const QList<qreal>& numbers)
{
    // The numbers are pairs of x and y: "cord 10 20 30 40" runs from (10, 20) to (30, 40).
    if (numbers.size() < 4 || numbers.size() % 2 != 0)
        line.fail("a cord needs two points or more");
    QStringList points;
    for (const qreal number : numbers)
        points.append(QString::number(number));
    return {QString(R"(<polyline points="%1" fill="none" stroke="#8a5a3c" stroke-width="3")"
                    R"( stroke-linecap="round" stroke-linejoin="round"/>)")
                .arg(points.join(' '))};
}

} // namespace

/// One entry of a scene, such as "jack 200 320 run laugh flip".
struct Illustrator::Thing {
    explicit Thing(const Line& written);

    Line line;
    QString name;
    QList<qreal> numbers;
    QString hold; ///< "on", "hand" or "head" when it takes its place from another thing.
    bool flipped = false;
    qreal turn = 0;
    QList<Line> manners;
};

/// A scene so far, with the places that later things may take.
struct Illustrator::Sketch {
    Drawing drawing;
    std::optional<qreal> surface;
    std::optional<QPointF> hand;
    std::optional<QPointF> crown;
};

Illustrator::Thing::Thing(const Line& written)
    : line(written)
{
    QList<Line> words = written.words();
    if (words.isEmpty())
        written.fail("expected the name of a thing");
    name = words.takeFirst().text;

    for (const Line& word : words) {
        bool isNumber = false;
        const bool isTurn = word.text.startsWith("turn=");
        // "turn=15" is read from behind the sign, as degrees. A word such as "turn=left" gives no
        // number and so ends up among the manners.
        const qreal number = (isTurn ? word.text.section('=', 1) : word.text).toDouble(&isNumber);
        if (isNumber && isTurn)
            turn = number;
        else if (isNumber)
            numbers.append(number);
        else if (word.text == "flip")
            flipped = true;
        else if (word.text == "on" || word.text == "hand" || word.text == "head")
            hold = word.text;
        else
            manners.append(word);
    }
}

Illustrator::Illustrator(const Course& course, Assets& assets)
    : m_assets(assets)
    , m_cast(course.file("stories/cast.txt"), assets)
{
}

QString Illustrator::scene(const Line& things) const
{
    return m_assets.drawing(compose(things).toSvg(sceneView));
}

QString Illustrator::portrait(const Line& things) const
{
    const Drawing drawing = compose(things);
    const QRectF bounds = drawing.bounds();
    // The longer side decides, with a margin at both ends: things of 100 by 60 get a square of
    // 108, centred on them.
    const qreal side = std::max(bounds.width(), bounds.height()) + 2 * portraitMargin;
    QRectF view(0, 0, side, side);
    view.moveCenter(bounds.center());
    return m_assets.drawing(drawing.toSvg(view));
}

Drawing Illustrator::compose(const Line& things) const
{
    Sketch sketch;
    for (const Line& written : things.split(',')) {
        const Thing thing(written);
        if (!m_cast.has(thing.name) && !thing.manners.isEmpty())
            written.fail(QString("\"%1\" is not in the cast, so it cannot \"%2\"")
                             .arg(thing.name, thing.manners.first().text));

        // A name outside the cast means a prop when numbers follow it and a backdrop when none do.
        // A character needs no numbers, as it has a usual place and size.
        if (thing.name == "cord")
            sketch.drawing += cord(written, thing.numbers);
        else if (m_cast.has(thing.name) || !thing.numbers.isEmpty())
            place(thing, sketch);
        else
            sketch.drawing += Drawing::read(m_assets.pictureFile(thing.name + "-backdrop", written.place));
    }
    return sketch.drawing;
}

void Illustrator::place(const Thing& thing, Sketch& sketch) const
{
    // The place is read right after the check, which relies on fail not returning.
    const auto known = [&](const auto& place) {
        if (!place)
            thing.line.fail(QString("nothing before \"%1\" can hold it").arg(thing.line.text));
        return *place;
    };
    QList<qreal> numbers = thing.numbers;
    const auto next = [&] {
        if (numbers.isEmpty())
            thing.line.fail(QString("\"%1\" needs a place and a size").arg(thing.line.text));
        return numbers.takeFirst();
    };

    // The spot is where the middle of the thing's bottom edge goes, or its centre when a hand
    // holds it. The numbers for it are taken first, so that what remains is the size. Braces
    // evaluate from left to right, which makes the first number x and the second y.
    QPointF spot = usualFigurePlace;
    if (thing.hold == "on")
        spot = {next(), known(sketch.surface) + overlap};
    else if (!thing.hold.isEmpty())
        spot = known(thing.hold == "hand" ? sketch.hand : sketch.crown);
    else if (!numbers.isEmpty())
        spot = {next(), next()};

    const bool isFigure = m_cast.has(thing.name);
    const Figure figure = isFigure
                              ? m_cast.pose(thing.name, thing.manners)
                              : Figure{Drawing::read(m_assets.pictureFile(thing.name, thing.line.place))};
    const QRectF bounds = figure.drawing.bounds();
    // For a character the size is that of a standing child, so the usual one gives a scale of 180
    // / 150 = 1.2. For a prop it is the longer side: 80 by 40 at size 40 is halved.
    const qreal size = isFigure && numbers.isEmpty() ? usualFigureHeight : next();
    if (!numbers.isEmpty())
        thing.line.fail(QString("\"%1\" has too many numbers").arg(thing.line.text));

    // A character keeps its scale and its middle, whatever its limbs do.
    const qreal scale = size / (isFigure ? Figure::height : std::max(bounds.width(), bounds.height()));
    // The steps apply to the drawing from last to first: centre it on the origin, scale and flip
    // it, turn it, then move it to its spot. In another order a turn or flip would also shift the
    // thing. A character is centred only in height, as its neck marks its middle.
    QTransform transform;
    transform.translate(spot.x(), spot.y() - (thing.hold == "hand" ? 0 : bounds.height() * scale / 2))
        .rotate(thing.turn)
        .scale(thing.flipped ? -scale : scale, scale)
        .translate(isFigure ? 0 : -bounds.center().x(), -bounds.center().y());

    sketch.drawing += figure.drawing.transformed(transform);
    // Things that are held or stand on others do not become the surface, so several can stand side
    // by side on one table. With its top at 260, they stand at 263.
    if (thing.hold.isEmpty())
        sketch.surface = transform.mapRect(bounds).top();
    // The same transform carries the hand and crown along, so they stay right for a figure that is
    // flipped, turned or scaled.
    if (isFigure) {
        sketch.hand = transform.map(figure.hand);
        sketch.crown = transform.map(figure.crown);
    }
}
