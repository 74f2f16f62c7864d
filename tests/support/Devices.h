#pragma once

#include "platform/device/NetworkInterfaces.h"

#include <QPointer>

class QGeoPositionInfoSource;

/// Stands in for the loudspeaker, the location source and the network interfaces.
class Devices {
public:
    Devices();

    /// Reports a position to all who listen.
    void moveTo(double latitude, double longitude);
    /// The update intervals that those who listen have asked for, in milliseconds.
    QList<int> locationListeners() const;

    bool hasLocation = true;
    QList<NetworkInterface> interfaces{{"wlan0", 1500, "02:00:00:AA:BB:CC", true, {"192.0.2.7"}}};
    /// The sounds started so far, by file name without extension.
    QStringList played;

private:
    QList<QPointer<QGeoPositionInfoSource>> m_sources;
};
