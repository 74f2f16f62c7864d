#pragma once

#include <QList>
#include <QString>

/// Where a movie lies in the expansion file.
struct MovieRange {
    QString path;
    qint64 begin;
    qint64 size;
};

/// The content of res/t.sqlite: the schema, the catalogue, the index of the movies and the unlit lights.
QByteArray makeShippedDatabase(const QByteArray& schema, const QList<MovieRange>& movies);
