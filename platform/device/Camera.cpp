#include "platform/device/Camera.h"

#include "platform/media/MediaLibrary.h"

#include <QObject>

namespace {

/// Empty until the device's, or a stand-in, is put in place.
Camera::Source currentSource;

bool hasSource()
{
    return currentSource.count || MediaLibrary::load();
}

} // namespace

int Camera::count()
{
    return hasSource() ? currentSource.count() : 0;
}

std::unique_ptr<QObject> Camera::start(int index, Viewer viewer)
{
    return hasSource() ? currentSource.start(index, std::move(viewer)) : nullptr;
}

void Camera::setSource(Source source)
{
    currentSource = std::move(source);
}
