#pragma once

#include <QMap>
#include <QString>

/// The files, by name, as a binary resource bundle, kept in the cache file. Throws a Failure.
QByteArray makeBundle(const QMap<QString, QByteArray>& files, const QString& cacheFile = {});
