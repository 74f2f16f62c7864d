/*
 * Works out the install and documents paths on first use and keeps them in two strings, which the
 * setters replace.
 */
#include "platform/device/Directories.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString installPath;
QString documentsPath;
} // namespace

QDir Directories::install()
{
    // Empty means not yet worked out; a program in /app/bin gives /app.
    if (installPath.isEmpty())
        installPath = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/..");
    return installPath;
}

QDir Directories::documents()
{
    if (documentsPath.isEmpty())
        documentsPath = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/phonics";
    return documentsPath;
}

QDir Directories::privateStorage()
{
    const QString path = documents().filePath("private");
    // Only a folder made just now has its permissions set; an existing one keeps its own.
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QDir Directories::temporary()
{
    return QDir::temp();
}

void Directories::setInstall(const QString& path)
{
    // A relative path is resolved here, so a later change of working directory does not move it.
    installPath = QDir(path).absolutePath();
}

void Directories::setDocuments(const QString& path)
{
    documentsPath = QDir(path).absolutePath();
}

bool Directories::isPlainFileName(const QString& name)
{
    // No leading dot: that rules out "..", and keeps the platform's own files in private storage out of
    // reach.
    static const QRegularExpression plain(R"(\A[^./\\:?#%\x00-\x1f\x7f][^/\\:?#%\x00-\x1f\x7f]{0,199}\z)");
    // One first character and up to 199 more: an empty name fails, as does one of 201.
    return plain.match(name).hasMatch();
}
