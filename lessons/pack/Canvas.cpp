/*
 * Paints shapes, SVG pictures and text on a transparent image and returns it as a PNG. Callers
 * measure in units; the painter's scale turns these into pixels.
 */
#include "lessons/pack/Canvas.h"

#include "lessons/tools/Failure.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {

// A cover of 400 by 310 units becomes 1000 by 775 pixels.
constexpr qreal pixelsPerUnit = 2.5;

} // namespace

Canvas::Canvas(QSize size, const Pictures& pictures)
    : m_pictures(pictures)
    , m_image(size * pixelsPerUnit, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.scale(pixelsPerUnit, pixelsPerUnit);
}

void Canvas::fill(const QRectF& box, qreal radius, const QColor& colour)
{
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    m_painter.fillPath(shape, colour);
}

void Canvas::draw(const QRectF& box, const QString& picture)
{
    // A name missing from the table gives an empty path, which fails here too.
    QSvgRenderer renderer(m_pictures.value(picture));
    if (!renderer.isValid())
        throw Failure(m_pictures.value(picture), "cannot be drawn");
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    renderer.render(&m_painter, box);
}

void Canvas::write(const QRectF& box, const QString& text, qreal size, const QColor& colour)
{
    // Outlines taken at a large size are free of the machine's hinting.
    constexpr int outlineSize = 200;
    // Capitals are taken as 140 high, so a baseline at 70 centres them on zero.
    constexpr qreal capitalHeight = 0.7 * outlineSize;
    QFont font("Andika");
    font.setBold(true);
    font.setPixelSize(outlineSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt silently substitutes a missing font; this compares the family found with the one asked
    // for.
    if (QFontInfo(font).family() != font.family())
        throw Failure(font.family(), "this font is not installed");

    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.addText(0, capitalHeight / 2, font, text);
    const QRectF bounds = outline.boundingRect();
    // Size 32 gives 0.16, but an outline 2500 wide in a box of 316 gets 0.1264.
    const qreal scale = std::min(size / outlineSize, box.width() / bounds.width());
    QTransform place;
    // The last step applies first. Only the width is centred by its bounds, so letters with tails
    // keep the common baseline.
    place.translate(box.center().x(), box.center().y())
        .scale(scale, scale)
        .translate(-bounds.center().x(), 0);
    m_painter.fillPath(place.map(outline), colour);
}

QByteArray Canvas::toPng()
{
    // Painting must end before the image is saved, so nothing can be drawn afterwards.
    m_painter.end();
    QBuffer buffer;
    m_image.save(&buffer, "PNG");
    return buffer.data();
}
