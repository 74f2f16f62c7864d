#pragma once

#include <QHash>
#include <QImage>
#include <QPainter>

/// A picture in the making, measured in stage units and sharp on a dense tablet screen.
class Canvas {
public:
    /// The SVG file of each picture, by name.
    using Pictures = QHash<QString, QString>;

    Canvas(QSize size, const Pictures& pictures);

    void fill(const QRectF& box, qreal radius, const QColor& colour);
    /// Draws a square picture as large as fits, in the middle of the box.
    void draw(const QRectF& box, const QString& picture);
    /// Writes one line in the middle of the box, smaller than `size` if it must be.
    void write(const QRectF& box, const QString& text, qreal size, const QColor& colour);

    QByteArray toPng();

private:
    const Pictures& m_pictures;
    QImage m_image;
    QPainter m_painter;
};
