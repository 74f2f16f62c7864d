#pragma once

#include <QMap>
#include <QString>

/// The files, by name, as a binary resource bundle. A cache file keeps it for the next time. Throws a
/// Failure.
QByteArray makeBundle(const QMap<QString, QByteArray>& files, const QString& cacheFile = {});
