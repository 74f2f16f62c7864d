#pragma once

#include <QHash>
#include <QRectF>
#include <QString>
#include <QTransform>

/// SVG elements that can be moved about and laid over each other.
struct Drawing {
    QString elements;

    /// What the file draws. Throws a CourseError when it is not an SVG.
    static Drawing read(const QString& path);

    /// What is really painted, without the margin that a picture's file may have around it.
    QRectF bounds() const;
    Drawing transformed(const QTransform& transform) const;
    /// A whole SVG file that shows this part of the drawing.
    QByteArray toSvg(const QRectF& view) const;

    Drawing& operator+=(const Drawing& above);
};

/// One group of an SVG file that is a sheet of parts.
struct DrawingPart {
    Drawing drawing;
    QPointF hand; ///< Where it holds things, from the group's "data-hand".

    /// The outermost groups of the file by their ids.
    static QHash<QString, DrawingPart> readSheet(const QString& path);
};
