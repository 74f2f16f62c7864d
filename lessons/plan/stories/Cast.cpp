/*
 * Puts characters together from named SVG parts. The constructor loads the sheets first, because
 * it checks the lines of the cast against them, and keeps what belongs to each name for good. pose
 * then adds the legs, arms and face that the manners choose, stacks the parts from back to front
 * and fills in the colours last, so that they reach all the parts.
 */
#include "lessons/plan/stories/Cast.h"

#include "lessons/plan/Assets.h"

#include <QColor>

#include <algorithm>
#include <array>

namespace {

/// The sheets say "var(--skin)" and so on wherever a character's own colour goes.
constexpr std::array colourNames{"skin", "hair", "top", "legs", "shoes"};
constexpr QPointF crown(0, -50);
constexpr QSizeF grownUpBuild(1.2, 1.5);

} // namespace

Cast::Cast(const QString& path, const Assets& assets)
{
    // The sheets share one table, so an id must be unique among them; a later part replaces an
    // earlier one of the same id.
    for (const char* sheet : {"figure-bodies", "figure-heads", "figure-faces"})
        m_parts.insert(DrawingPart::readSheet(assets.pictureFile(sheet, path)));

    for (const Line& line : CourseFile::readLines(path)) {
        const QList<Line> columns = line.columns(4, 5);
        const QStringList colours = columns[3].text.split(' ');
        if (colours.size() != std::ssize(colourNames)
            || !std::ranges::all_of(colours, [](const QString& c) { return QColor::isValidColorName(c); }))
            line.fail("expected the colours of skin, hair, top, legs and shoes");
        if (!columns[4].text.isEmpty() && columns[4].text != "grown-up")
            line.fail("the last column may only say \"grown-up\"");
        if (has(columns[0].text))
            line.fail(QString("\"%1\" is already in the cast").arg(columns[0].text));

        // A tail is optional: value gives an empty drawing when there is no such part, while a
        // missing head or clothes fails.
        m_members.insert(columns[0].text, {.grownUp = !columns[4].text.isEmpty(),
                                           .head = part("head", columns[1]),
                                           .tail = m_parts.value("tail-" + columns[1].text).drawing,
                                           .clothes = part("clothes", columns[2]),
                                           .colours = colours});
    }
}

Figure Cast::pose(const QString& name, const QList<Line>& manners) const
{
    QMap<QString, QString> chosen{{"legs", "stand"}, {"arms", "down"}, {"face", "smile"}};
    const QStringList kinds = chosen.keys();
    for (const Line& manner : manners) {
        // A manner goes to the first kind that has such a part, in the order arms, face, legs,
        // since a QMap sorts its keys. Of two manners of the same kind, the later one counts.
        const auto kind = std::ranges::find_if(
            kinds, [&](const QString& each) { return m_parts.contains(each + '-' + manner.text); });
        if (kind == kinds.end())
            manner.fail(QString("no legs, arms or face are called \"%1\"").arg(manner.text));
        chosen[*kind] = manner.text;
    }
    const auto take = [&](const QString& kind) { return m_parts.value(kind + '-' + chosen[kind]); };

    // The name must be in the cast, since a default Member has no colours to index below.
    const Member member = m_members.value(name);
    // Only the body and arms grow; the head and face keep their size, so the crown stays where it
    // is. As the neck is at the origin, scaling does not move it. A grown-up's hand at (20, 40)
    // goes to (24, 60).
    const QTransform build =
        member.grownUp ? QTransform::fromScale(grownUpBuild.width(), grownUpBuild.height()) : QTransform();
    Drawing body = member.tail;
    body += take("legs").drawing;
    body += member.clothes;

    // Hands may touch the face, so the arms come last.
    Drawing whole = body.transformed(build);
    whole += member.head;
    whole += take("face").drawing;
    whole += take("arms").drawing.transformed(build);
    for (qsizetype index = 0; const char* colour : colourNames)
        whole.elements.replace(QString("var(--%1)").arg(colour), member.colours[index++]);
    return {whole, build.map(take("arms").hand), crown};
}

Drawing Cast::part(const QString& kind, const Line& name) const
{
    const auto found = m_parts.find(kind + '-' + name.text);
    if (found == m_parts.end())
        name.fail(QString("the figures have no %1 \"%2\"").arg(kind, name.text));
    return found->drawing;
}
