/*
 * Scales a letter's strokes to fill the tracing sheet and turns them into evenly spaced dots. Each
 * step of a stroke is read as a point or an arc in the letter's own coordinates, where y grows
 * downwards. One zoom and one centre, taken from the bounds of all strokes together, then move
 * everything onto the sheet, so the strokes and the writing lines keep their places relative to
 * each other.
 */
#include "lessons/plan/activities/Strokes.h"

#include <QJsonArray>
#include <QLineF>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <array>

namespace {

using Path = QList<QPointF>;

/// The part of TraceRound.qml's sheet that a letter may fill, and how far beyond it a writing line may lie.
constexpr QRectF sheet(64, 146, 420, 340);
constexpr qreal ruleMargin = 20;
constexpr qreal mostZoom = 4.4;
constexpr qreal baseLine = 100;
// Heights in the letter's own coordinates, which go through the same scaling as the strokes.
constexpr std::array rules{0.0, 50.0, baseLine, 150.0};
constexpr qreal dotDistance = 6;

// Two numbers are a point. Six are an arc: centre x and y, radii x and y, then start and end angle
// in degrees, counter-clockwise from the right. "50,75,25,25,0,90" runs from (75, 75) up to (50,
// 50).
Path readStep(const Line& step)
{
    QList<qreal> numbers;
    for (const Line& number : step.split(',')) {
        bool valid = false;
        numbers.append(number.text.toDouble(&valid));
        if (!valid)
            step.fail(QString("\"%1\" is not a number").arg(number.text));
    }
    if (numbers.size() == 2)
        return {{numbers[0], numbers[1]}};
    if (numbers.size() != 6)
        step.fail(QString("\"%1\" is neither a point nor an arc").arg(step.text));

    constexpr int chords = 60;
    Path arc;
    for (int chord = 0; chord <= chords; ++chord) {
        const qreal angle = qDegreesToRadians(std::lerp(numbers[4], numbers[5], qreal(chord) / chords));
        arc.append({numbers[0] + numbers[2] * std::cos(angle), numbers[1] - numbers[3] * std::sin(angle)});
    }
    return arc;
}

/// Evenly spaced points along the path, and its corners, which would otherwise be cut.
Path dotsAlong(const Path& path)
{
    constexpr qreal sharpTurn = 30;
    Path dots{path.first()};
    // How far into the current segment the next dot lies. What is left over carries on: after a
    // segment of length 10 with a dot at 6, the next dot comes 2 into the following one.
    qreal next = dotDistance;
    qreal heading = 0;
    for (qsizetype index = 1; index < path.size(); ++index) {
        const QLineF line(path[index - 1], path[index]);
        // Steps that meet in one point leave a segment without length, which has no direction and
        // would be divided by below.
        if (line.length() < 1e-6)
            continue;
        // The remainder compares angles across the full circle: 350 and 10 degrees differ by 20,
        // which is no corner. On the first segment the last dot is its start, so the initial
        // heading is never compared.
        if (dots.last() != line.p1() && std::abs(std::remainder(line.angle() - heading, 360)) > sharpTurn) {
            dots.append(line.p1());
            next = dotDistance;
        }
        for (; next <= line.length(); next += dotDistance)
            dots.append(line.pointAt(next / line.length()));
        next -= line.length();
        heading = line.angle();
    }
    if (dots.last() != path.last())
        dots.append(path.last());
    return dots;
}

} // namespace

QJsonObject layOutStrokes(const QList<Line>& strokes)
{
    QList<Path> paths;
    Path all;
    for (const Line& stroke : strokes) {
        Path& path = paths.emplaceBack();
        for (const Line& step : stroke.words())
            path += readStep(step);
        if (path.isEmpty())
            stroke.fail("a stroke needs a point");
        all += path;
    }

    const QRectF bounds = QPolygonF(all).boundingRect();
    // A letter 50 wide and 50 high could grow 6.8 times but stops at 4.4; one 100 high stops at
    // 3.4. A straight upright stroke has no width, and its infinite quotient leaves the choice to
    // the other two.
    const qreal zoom = std::min({mostZoom, sheet.width() / bounds.width(), sheet.height() / bounds.height()});
    const auto onSheet = [&](QPointF point) { return sheet.center() + (point - bounds.center()) * zoom; };

    const auto tenths = [](qreal value) { return std::round(value * 10) / 10; };
    QJsonArray dots;
    QJsonArray ends;
    for (Path& path : paths) {
        // Scaling precedes the dots, so their distance is the same on the sheet whatever the zoom.
        std::ranges::transform(path, path.begin(), onSheet);
        for (const QPointF& dot : dotsAlong(path))
            dots << tenths(dot.x()) << tenths(dot.y());
        // Each dot takes two numbers, so this is the index just past the stroke's last dot.
        // Strokes of 10 and 5 dots end at 10 and 15.
        ends.append(dots.size() / 2);
    }

    const auto heightOf = [&](qreal rule) { return std::round(onSheet({0, rule}).y()); };
    QJsonArray heights;
    for (const qreal rule : rules) {
        // The sheet's centre is at 316, so lines from 126 to 506 are kept. The base line is also
        // returned by itself, even if it falls outside.
        if (std::abs(heightOf(rule) - sheet.center().y()) <= sheet.height() / 2 + ruleMargin)
            heights.append(heightOf(rule));
    }
    return {{"dots", dots}, {"ends", ends}, {"rules", heights}, {"baseLine", heightOf(baseLine)}};
}
