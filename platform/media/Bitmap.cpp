#include "platform/media/Bitmap.h"

#include <QQuickWindow>
#include <QSGImageNode>

Bitmap::Bitmap(const QImage& image)
{
    setFlag(ItemHasContents);
    setImage(image);
}

void Bitmap::setImage(const QImage& image)
{
    m_image = image;
    m_textureStale = true;
    setImplicitSize(image.width(), image.height());
    update();
}

QSGNode* Bitmap::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (std::exchange(m_textureStale, false))
        delete std::exchange(node, nullptr);
    if (m_image.isNull())
        return nullptr;

    auto* picture = static_cast<QSGImageNode*>(node);
    if (!picture) {
        picture = window()->createImageNode();
        picture->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureHasMipmaps));
        picture->setOwnsTexture(true);
        picture->setSourceRect(m_image.rect());
        picture->setFiltering(QSGTexture::Linear);
        picture->setMipmapFiltering(QSGTexture::Linear);
    }
    picture->setRect(boundingRect());
    return picture;
}

void Bitmap::geometryChange(const QRectF& geometry, const QRectF& previous)
{
    Clip::geometryChange(geometry, previous);
    if (geometry.size() != previous.size())
        update();
}
