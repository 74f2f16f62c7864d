#pragma once

#include "platform/stage/Clip.h"

#include <QImage>

/// A clip that shows an image, at one unit per pixel until it is given a size.
class Bitmap : public Clip {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Bitmap(const QImage& image = {});

    const QImage& image() const { return m_image; }
    void setImage(const QImage& image);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& geometry, const QRectF& previous) override;

private:
    QImage m_image;
    bool m_textureStale = true;
};
