#pragma once

#include "platform/net/Http.h"

#include <QImage>

/// Loads files by address: an http or https address, an absolute path, or a path under the install directory.
/// Each callback comes exactly once, later, unless the owner is gone by then.
namespace Resources {

void loadBytes(const QString& address, const QObject* owner, Http::Handler handler);

/// The image is null when it could not be loaded or decoded.
void loadImage(const QString& address, const QObject* owner, std::function<void(const QImage&)> handler);

} // namespace Resources
