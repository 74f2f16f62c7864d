#pragma once

#include <QByteArray>
#include <QStringList>

namespace Program {

/// Runs another program to its end and returns its output. Throws a Failure unless it succeeds.
QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input = {});

} // namespace Program
