#include "platform/device/NetworkInterfaces.h"

#include <QNetworkInterface>

#include <algorithm>

namespace {

QList<NetworkInterface> systemInterfaces()
{
    // Loopback comes first on most systems, and it is alike on every device: the device key and the listing
    // take it last, so that the key tells devices apart.
    QList<QNetworkInterface> found = QNetworkInterface::allInterfaces();
    std::stable_partition(found.begin(), found.end(), [](const QNetworkInterface& one) {
        return !one.flags().testFlag(QNetworkInterface::IsLoopBack);
    });

    QList<NetworkInterface> interfaces;
    for (const QNetworkInterface& one : found) {
        QStringList addresses;
        for (const QNetworkAddressEntry& entry : one.addressEntries())
            addresses.append(entry.ip().toString());
        interfaces.append({one.name(), one.maximumTransmissionUnit(), one.hardwareAddress(),
                           one.flags().testFlag(QNetworkInterface::IsUp), addresses});
    }
    return interfaces;
}

std::function<QList<NetworkInterface>()> source = systemInterfaces;

} // namespace

QList<NetworkInterface> NetworkInterfaces::all()
{
    return source();
}

void NetworkInterfaces::setSource(std::function<QList<NetworkInterface>()> list)
{
    source = std::move(list);
}
