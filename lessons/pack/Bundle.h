#pragma once

#include <QMap>
#include <QString>

/// The files, by name, as a binary resource bundle. Throws a Failure.
QByteArray makeBundle(const QMap<QString, QByteArray>& files);
