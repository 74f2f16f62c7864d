#pragma once

#include <QDir>

/// Where the app's files are.
namespace Directories {

/// Holds bin/, res/ and xml/. The app never writes here.
QDir install();

/// Holds the user's database and the expansion file.
QDir documents();

/// For what the app keeps to itself. It is created, for the user's eyes only, when first asked for.
QDir privateStorage();

QDir temporary();

void setInstall(const QString& path);
void setDocuments(const QString& path);

/// True for a name that stays inside the folder it is appended to, be that a directory or an address.
bool isPlainFileName(const QString& name);

} // namespace Directories
