#pragma once

#include <QImage>

#include <functional>
#include <memory>

class QObject;

/// The device's cameras, by their index in its list. The first call loads the media backend.
namespace Camera {

using Viewer = std::function<void(const QImage& picture)>;

int count();

/// Shows the viewer what the camera sees until the returned object is deleted. Null when there is no such
/// camera.
std::unique_ptr<QObject> start(int index, Viewer viewer);

struct Source {
    std::function<int()> count;
    std::function<std::unique_ptr<QObject>(int index, Viewer viewer)> start;
};

/// Puts other cameras in the device's place.
void setSource(Source source);

} // namespace Camera
