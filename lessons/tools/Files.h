#pragma once

#include <QByteArray>
#include <QString>

/// Whole files at a time. Whatever goes wrong is thrown as a Failure.
namespace Files {

QByteArray read(const QString& path);

/// Whether the file exists with exactly that content.
bool holds(const QString& path, const QByteArray& content);

/// Makes the folder, with those above it.
void makeFolder(const QString& path);

/// Replaces the file in one step, so that nobody ever sees a part of it. An equal file keeps its date.
void write(const QString& path, const QByteArray& content);

/// Writes a file that nothing relies on after a crash, which is much faster.
void writeScratch(const QString& path, const QByteArray& content);

} // namespace Files
