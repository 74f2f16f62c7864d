#pragma once

#include <QMap>
#include <QString>

/// The files, by name, as a binary resource bundle, which the cache file keeps for the next time. Throws a
/// Failure.
QByteArray makeBundle(const QMap<QString, QByteArray>& files, const QString& cacheFile);
