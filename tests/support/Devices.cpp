/*
 * Installs itself as the source behind the platform's network, location, speaker and camera
 * classes through callbacks that capture this object. They read the public fields at the time of
 * each call, so a test can change the hardware while the app runs. The app owns the objects it is
 * handed; QPointers to location sources and the camera capture show which still exist.
 */
#include "tests/support/Devices.h"

#include "platform/device/Geolocation.h"
#include "platform/media/OpusStream.h"
#include "platform/media/Speaker.h"
#include "platform/stage/Clock.h"

#include <QFileInfo>
#include <QGeoPositionInfoSource>

namespace {

class StandInSource : public QGeoPositionInfoSource {
public:
    using QGeoPositionInfoSource::QGeoPositionInfoSource;

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    void startUpdates() override {}
    void stopUpdates() override {}
    void requestUpdate(int) override {}
};

} // namespace

Devices::Devices()
{
    NetworkInterfaces::setSource([this] { return interfaces; });
    Geolocation::setSource([this](QObject* parent) {
        // The parent owns the source. Its QPointer turns null when the parent deletes it, which is
        // why the loops below test each entry.
        return hasLocation ? m_sources.emplaceBack(new StandInSource(parent)).get() : nullptr;
    });
    Speaker::setOutput([this](std::unique_ptr<OpusStream>, const QUrl& source) {
        played.append(QFileInfo(source.path()).completeBaseName());
        return hasSound ? std::make_unique<QObject>() : nullptr;
    });
    const auto count = [this] {
        ++cameraListings;
        return cameras;
    };
    const auto start = [this](int index, Camera::Viewer viewer) {
        auto capture = std::make_unique<QObject>();
        // Once the app destroys the capture this turns null, so film does nothing and
        // runningCamera gives -1.
        m_capture = capture.get();
        m_cameraIndex = index;
        m_viewer = std::move(viewer);
        return capture;
    };
    Camera::setSource({count, start});
}

void Devices::film(const QImage& picture) const
{
    if (m_capture)
        m_viewer(picture);
}

void Devices::moveTo(double latitude, double longitude)
{
    // Goes through a copy, as a slot may ask for another source and so append to m_sources during
    // the loop.
    for (QGeoPositionInfoSource* source : QList(m_sources)) {
        if (source)
            emit source->positionUpdated({{latitude, longitude}, Clock::now()});
    }
}

QList<int> Devices::locationListeners() const
{
    QList<int> intervals;
    for (const QGeoPositionInfoSource* source : m_sources) {
        if (source)
            intervals.append(source->updateInterval());
    }
    return intervals;
}
