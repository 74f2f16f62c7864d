/*
 * Shows the user's photo and lets a new one be taken with the camera. The button opens a preview
 * that the running capture keeps filling; takePhoto copies its picture, closes the preview and
 * uploads the copy, and the name that comes back is loaded like the stored photo. The clip named
 * "picshow" is the state: while it exists the preview is open, and hiding or removing the widget
 * closes it.
 */
#include "ui/account/but_student2.h"

#include "core/data/Config.h"
#include "platform/device/Camera.h"
#include "platform/media/Bitmap.h"
#include "platform/net/Resources.h"
#include "ui/account/PhotoFolder.h"

#include <QPainter>

namespace {

constexpr QSize photoSize{160, 160};
/// On tablets the second camera is the one that faces the user.
constexpr int preferredCamera = 1;

QImage middleSquare(const QImage& picture)
{
    // A 640 by 480 picture gives a side of 480, cut out from x = 80 and y = 0.
    const int side = std::min(picture.width(), picture.height());
    return picture.copy((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
}

} // namespace

void but_student2::init()
{
    child("addpic/photobut")->on(Input::Click, "togglePreview", [this] {
        preview() ? closePreview() : openPreview();
    });
    connect(this, &Clip::visibleChanged, this, &but_student2::followVisibility);
    connect(this, &Clip::removed, this, &but_student2::closePreview);
    // A widget that is visible from the start may get no change signal, so the first look is made
    // here.
    followVisibility();
    if (Config::CurrentUser && Config::CurrentUser->userpic != "none.jpg")
        loadPhoto(Config::CurrentUser->userpic);
}

void but_student2::followVisibility()
{
    if (!isVisible())
        return closePreview();
    // Listing the cameras loads the media backend, which the main screen must not wait for.
    if (!m_cameraIndex) {
        // With two or more cameras this gives 1, with one it gives 0, and with none -1, which
        // hasCamera reports as false.
        m_cameraIndex = std::min(preferredCamera, Camera::count() - 1);
        emit cameraTaken();
    }
}

void but_student2::loadPhoto(const QString& name)
{
    const std::optional<QString> address = Config::photoURL(name);
    if (!address)
        return;
    Resources::loadImage(*address, this, [this](const QImage& photo) {
        if (photo.isNull())
            return;
        Clip& area = *child("bgbg2");
        area.addChild(std::make_unique<Bitmap>(photo));
        area.setOpacity(1);
    });
}

Bitmap* but_student2::preview() const
{
    return child<Bitmap>("picshow");
}

void but_student2::openPreview()
{
    if (!hasCamera())
        return;
    Bitmap* view = addChild(std::make_unique<Bitmap>());
    view->setName("picshow");
    view->setSize(photoSize);
    view->setZ(child("bgbg")->z());
    child("bgbg")->setVisible(true);
    child("snappic")->setVisible(true);
    child("snappic")->on(Input::Click, "takePhoto", [this] { takePhoto(); });
    m_capture = Camera::start(*m_cameraIndex,
                              [view](const QImage& picture) { view->setImage(middleSquare(picture)); });
}

void but_student2::closePreview()
{
    // The capture goes first because its callback writes to the preview through a plain pointer.
    // This also runs when no preview is open, so it must bear being called twice.
    m_capture.reset();
    if (!preview())
        return;
    preview()->remove();
    child("bgbg")->setVisible(false);
    child("snappic")->setVisible(false);
    child("snappic")->off(Input::Click, "takePhoto");
}

void but_student2::takePhoto()
{
    // A camera that has shown nothing yet must not replace the photo with a blank one.
    const QImage picture = preview()->image();
    if (picture.isNull())
        return;
    QImage snapshot(photoSize, QImage::Format_ARGB32);
    snapshot.fill(Qt::white);
    QPainter(&snapshot).drawImage(0, 0,
                                  picture.scaled(photoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    closePreview();
    PhotoFolder::upload(snapshot, whileLive(this, [this](const QString& name) {
                            m_picturename = name;
                            loadPhoto(name);
                        }));
}

void but_student2::downloadPhoto() const
{
    PhotoFolder::download({m_picturename}, [] {});
}
