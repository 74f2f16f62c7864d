#include "platform/device/Camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

/// Every picture is converted on the main thread, so a small one is asked for.
constexpr int wantedHeight = 480;

class Capture : public QObject {
public:
    Capture(const QCameraDevice& device, Camera::Viewer viewer)
        : m_camera(device)
    {
        const QList<QCameraFormat> formats = device.videoFormats();
        const auto closest = std::ranges::min_element(formats, {}, [](const QCameraFormat& format) {
            return std::abs(format.resolution().height() - wantedHeight);
        });
        if (closest != formats.end())
            m_camera.setCameraFormat(*closest);

        connect(&m_sink, &QVideoSink::videoFrameChanged, this,
                [viewer = std::move(viewer)](const QVideoFrame& frame) {
                    if (const QImage picture = frame.toImage(); !picture.isNull())
                        viewer(picture);
                });
        connect(&m_camera, &QCamera::errorOccurred, this,
                [this] { qDebug("The camera failed: %s", qPrintable(m_camera.errorString())); });
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

    ~Capture() override
    {
        m_sink.disconnect(this);
        m_camera.stop();
    }

private:
    QCamera m_camera;
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
};

Camera::Source currentSource{
    .count = [] { return int(QMediaDevices::videoInputs().size()); },
    .start = [](int index, Camera::Viewer viewer) -> std::unique_ptr<QObject> {
        const QCameraDevice device = QMediaDevices::videoInputs().value(index);
        return device.isNull() ? nullptr : std::make_unique<Capture>(device, std::move(viewer));
    },
};

} // namespace

int Camera::count()
{
    return currentSource.count();
}

std::unique_ptr<QObject> Camera::start(int index, Viewer viewer)
{
    return currentSource.start(index, std::move(viewer));
}

void Camera::setSource(Source source)
{
    currentSource = std::move(source);
}
