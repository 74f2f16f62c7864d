// The device's sound output and cameras, through Qt Multimedia. Only MediaLibrary loads this.

#include "platform/device/Camera.h"
#include "platform/media/OpusStream.h"
#include "platform/media/Speaker.h"

#include <QAudioSink>
#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace {

/// Short enough for a sound to answer a tap, long enough to last while a screen is being built.
constexpr qint64 bufferMicroseconds = 150'000;

/// Every picture is converted on the main thread, so a small one is asked for.
constexpr int wantedHeight = 480;

std::unique_ptr<QObject> playOnDevice(std::unique_ptr<OpusStream> samples, const QUrl&)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        static bool reported = false;
        if (!std::exchange(reported, true))
            qDebug("No sound output was found; sounds run silently");
        return nullptr;
    }

    QAudioFormat format;
    format.setSampleRate(OpusStream::sampleRate);
    format.setChannelCount(OpusStream::channels);
    format.setSampleFormat(QAudioFormat::Int16);

    // Children are deleted in order, so the sink goes before the samples that it reads.
    auto playback = std::make_unique<QObject>();
    auto* sink = new QAudioSink(device, format, playback.get());
    samples->setParent(playback.get());
    sink->setBufferSize(format.bytesForDuration(bufferMicroseconds));
    sink->start(samples.release());
    return playback;
}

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

} // namespace

extern "C" Q_DECL_EXPORT void phonicsInstallMediaBackend()
{
    Speaker::setOutput(playOnDevice);
    Camera::setSource({
        .count = [] { return int(QMediaDevices::videoInputs().size()); },
        .start = [](int index, Camera::Viewer viewer) -> std::unique_ptr<QObject> {
            const QCameraDevice device = QMediaDevices::videoInputs().value(index);
            return device.isNull() ? nullptr : std::make_unique<Capture>(device, std::move(viewer));
        },
    });
}
