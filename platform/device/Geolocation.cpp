#include "platform/device/Geolocation.h"

#include <QGeoPositionInfoSource>

namespace {
std::function<QGeoPositionInfoSource*(QObject*)> createSource = [](QObject* parent) {
    return QGeoPositionInfoSource::createDefaultSource(parent);
};
}

QObject* Geolocation::subscribe(QObject& owner, std::chrono::milliseconds interval, Listener listener)
{
    QGeoPositionInfoSource* source = createSource(&owner);
    if (!source)
        return nullptr;
    QObject::connect(source, &QGeoPositionInfoSource::positionUpdated, source,
                     [listener = std::move(listener)](const QGeoPositionInfo& fix) {
                         if (fix.coordinate().isValid())
                             listener(fix.coordinate().latitude(), fix.coordinate().longitude());
                     });
    QObject::connect(source, &QGeoPositionInfoSource::errorOccurred, source,
                     [] { qDebug("No position is available"); });
    source->setUpdateInterval(int(interval.count()));
    source->startUpdates();
    return source;
}

void Geolocation::setSource(std::function<QGeoPositionInfoSource*(QObject*)> create)
{
    createSource = std::move(create);
}
