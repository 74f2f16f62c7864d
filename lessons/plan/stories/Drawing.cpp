/*
 * Keeps pictures as the text of their SVG elements, so that moving one wraps it in a group and
 * laying one over another appends its text. The XML reader serves to find where an element's
 * content starts and ends, and Qt's SVG renderer is asked when the painted size matters.
 */
#include "lessons/plan/stories/Drawing.h"

#include "lessons/plan/CourseFile.h"
#include "lessons/tools/Files.h"

#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

/// The content of the element that has just been opened, as it is written.
QString readContent(QXmlStreamReader& xml, const QString& source, const QString& path)
{
    // The offset counts characters of what the reader was given, so source must be that same
    // string.
    const qsizetype start = xml.characterOffset();
    xml.skipCurrentElement();
    // This also reports an error from before the element, since the callers go on without checking
    // for one.
    if (xml.hasError())
        throw CourseError(QString("%1:%2").arg(path).arg(xml.lineNumber()), xml.errorString());
    const QString rest = source.mid(start, xml.characterOffset() - start);
    return rest.left(rest.lastIndexOf("</")).simplified();
}

} // namespace

Drawing Drawing::read(const QString& path)
{
    const QString source = QString::fromUtf8(Files::read(path));
    QXmlStreamReader xml(source);
    xml.readNextStartElement();
    return {readContent(xml, source, path)};
}

QRectF Drawing::bounds() const
{
    const Drawing whole{"<g id=\"whole\">" + elements + "</g>"};
    // The group gives the renderer an id to ask about. The view box does not affect the answer,
    // which is in the drawing's own units.
    return QSvgRenderer(whole.toSvg({0, 0, 1, 1})).boundsOnElement("whole");
}

Drawing Drawing::transformed(const QTransform& transform) const
{
    QStringList matrix;
    for (const qreal value :
         {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()})
        matrix.append(QString::number(value));
    return {QString("<g transform=\"matrix(%1)\">%2</g>").arg(matrix.join(' '), elements)};
}

QByteArray Drawing::toSvg(const QRectF& view) const
{
    // The elements go in last, so that a "%1" among them is not taken for a place to fill.
    return QString("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"%1 %2 %3 %4\">%5</svg>\n")
        .arg(view.x())
        .arg(view.y())
        .arg(view.width())
        .arg(view.height())
        .arg(elements)
        .toUtf8();
}

Drawing& Drawing::operator+=(const Drawing& above)
{
    elements += above.elements;
    return *this;
}

QHash<QString, DrawingPart> DrawingPart::readSheet(const QString& path)
{
    const QString source = QString::fromUtf8(Files::read(path));
    QXmlStreamReader xml(source);
    xml.readNextStartElement();

    QHash<QString, DrawingPart> parts;
    while (xml.readNextStartElement()) {
        // The attributes must be read before readContent, which moves the reader to the group's
        // end, where the loop finds the next group. Without "data-hand" both numbers read as 0.
        const QString id = xml.attributes().value("id").toString();
        const QString hand = xml.attributes().value("data-hand").toString();
        parts.insert(id, {{readContent(xml, source, path)},
                          {hand.section(' ', 0, 0).toDouble(), hand.section(' ', 1, 1).toDouble()}});
    }
    return parts;
}
