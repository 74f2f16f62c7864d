#pragma once

#include "platform/stage/Clip.h"

class Bitmap;

/// The photo widget: it shows the current user's photo and takes a new one. The camera runs only while the
/// preview is open and in view.
class but_student2 : public Clip {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserPhotoBase)
    Q_PROPERTY(bool hasCamera READ hasCamera NOTIFY cameraTaken)

public:
    bool hasCamera() const { return m_cameraIndex.value_or(-1) >= 0; }

    /// Copies the photo uploaded last into private storage.
    void downloadPhoto() const;

signals:
    void cameraTaken();

protected:
    void init() override;

private:
    void followVisibility();
    void loadPhoto(const QString& name);
    void openPreview();
    void closePreview();
    void takePhoto();
    Bitmap* preview() const;

    /// Unset until the widget first shows; negative on a device without a camera.
    std::optional<int> m_cameraIndex;
    std::unique_ptr<QObject> m_capture;
    QString m_picturename;
};
