#pragma once

#include "platform/device/Camera.h"
#include "platform/device/NetworkInterfaces.h"

#include <QPointer>

class QGeoPositionInfoSource;

/// Stands in for the loudspeaker, the cameras, the location source and the network interfaces.
class Devices {
public:
    Devices();

    /// Reports a position to all who listen.
    void moveTo(double latitude, double longitude);
    /// The update intervals that those who listen have asked for, in milliseconds.
    QList<int> locationListeners() const;
    /// Shows a picture to the running camera's viewer.
    void film(const QImage& picture) const;
    /// The index of the camera that runs, or -1.
    int runningCamera() const { return m_capture ? m_cameraIndex : -1; }

    int cameras = 2;
    /// How often the cameras have been listed.
    int cameraListings = 0;
    bool hasLocation = true;
    QList<NetworkInterface> interfaces{{"wlan0", 1500, "02:00:00:AA:BB:CC", true, {"192.0.2.7"}}};
    /// Whether the device has a sound output.
    bool hasSound = true;
    /// The sounds started so far, by file name without extension, whether or not they could be heard.
    QStringList played;

private:
    QList<QPointer<QGeoPositionInfoSource>> m_sources;
    QPointer<QObject> m_capture;
    int m_cameraIndex = -1;
    Camera::Viewer m_viewer;
};
