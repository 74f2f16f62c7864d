/*
 * Reads and writes whole files, and turns what goes wrong into a thrown Failure. Both writers
 * first ask `holds` whether the file already has the content, and otherwise make its folder and
 * write.
 */
#include "lessons/tools/Files.h"

#include "lessons/tools/Failure.h"

#include <QDir>
#include <QSaveFile>

QByteArray Files::read(const QString& path)
{
    QFile file(path);
    QByteArray content = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // A failed open and an empty file both give empty content, so only the error tells them apart.
    if (file.error() != QFile::NoError)
        throw Failure(path, file.errorString());
    return content;
}

bool Files::holds(const QString& path, const QByteArray& content)
{
    const QFileInfo file(path);
    // A missing file gives false rather than a Failure, and a different size settles it without
    // reading.
    return file.isFile() && file.size() == content.size() && read(path) == content;
}

void Files::makeFolder(const QString& path)
{
    if (!QDir().mkpath(path))
        throw Failure(path, "cannot make this folder");
}

void Files::write(const QString& path, const QByteArray& content)
{
    if (holds(path, content))
        return;
    makeFolder(QFileInfo(path).path());
    // Until the commit, the old file stays as it was, and so it does after a Failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush()
        || !file.commit())
        throw Failure(path, file.errorString());
}

void Files::writeScratch(const QString& path, const QByteArray& content)
{
    if (holds(path, content))
        return;
    makeFolder(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        throw Failure(path, file.errorString());
}
