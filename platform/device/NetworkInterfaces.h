#pragma once

#include <QStringList>

#include <functional>

struct NetworkInterface {
    QString name;
    int mtu = 0;
    QString hardwareAddress;
    bool active = false;
    QStringList addresses;
};

namespace NetworkInterfaces {

/// The device's interfaces. The loopback, which is the same on every device, comes last.
QList<NetworkInterface> all();

/// Puts another list in the device's place.
void setSource(std::function<QList<NetworkInterface>()> list);

} // namespace NetworkInterfaces
