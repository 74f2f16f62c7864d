#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class QGeoPositionInfoSource;

/// Position fixes from the device.
namespace Geolocation {

using Listener = std::function<void(double latitude, double longitude)>;

/// Reports fixes until the returned object, a child of `owner`, is deleted. Null when the device has no
/// source of positions. An interval of zero leaves the pace to the device.
QObject* subscribe(QObject& owner, std::chrono::milliseconds interval, Listener listener);

/// Puts another source in the device's place.
void setSource(std::function<QGeoPositionInfoSource*(QObject* parent)> create);

} // namespace Geolocation
