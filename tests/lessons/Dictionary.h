/*
 * Reads the pronouncing dictionary at the first call and keeps it for the rest of the run; a
 * missing file ends the program.
 */
#pragma once

#include <QFile>
#include <QMultiHash>
#include <QStringList>

/// The CMU pronouncing dictionary: each word's pronunciations as lower-case phones between spaces, " k ae t
/// ".
inline const QMultiHash<QString, QString>& dictionary()
{
    static const QMultiHash<QString, QString> entries = [] {
        QFile file("/usr/share/pocketsphinx/model/en-us/cmudict-en-us.dict");
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The dictionary of pocketsphinx-en-us is missing");
        QMultiHash<QString, QString> read;
        for (const QString& line :
             QString::fromUtf8(file.readAll()).toLower().split('\n', Qt::SkipEmptyParts)) {
            const qsizetype space = line.indexOf(' ');
            // "read(2)" becomes "read", so its pronunciations share one key. The kept leading
            // space and the added last one let searches match complete phones.
            read.insert(line.first(space).section('(', 0, 0), line.sliced(space) + ' ');
        }
        return read;
    }();
    return entries;
}
