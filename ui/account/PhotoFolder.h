#pragma once

#include <QImage>

#include <functional>

/// The photos that the service host keeps. Only plain file names are taken for theirs.
namespace PhotoFolder {

/// Uploads the current user's new photo and files it with the account. `stored` gets its name, unless the
/// upload failed or the user has changed in the meantime.
void upload(const QImage& photo, std::function<void(const QString& name)> stored);

/// Copies photos into private storage, one after another, skipping those that cannot be fetched. One that
/// cannot be written ends the run, and `done` never comes.
void download(QStringList names, std::function<void()> done);

} // namespace PhotoFolder
