#pragma once

#include "core/Sqlite.h"
#include "core/data/Config.h"

#include <QQmlEngine>

/// `Sqlite` as lesson movies know it: a connection to the app's database. Parameters are a list of names and
/// a list of values, and no result is null.
class SqliteScript : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Sqlite)

public:
    using QObject::QObject;

public slots:
    QVariant SelectRow(const QString& sql, const QStringList& names = {}, const QVariantList& values = {});
    QVariant SelectArray(const QString& sql, const QStringList& names = {}, const QVariantList& values = {});
    QVariant SelectValue(const QString& sql, const QStringList& names = {}, const QVariantList& values = {});
    QVariant getPicture(const QString& sql, const QStringList& names = {}, const QVariantList& values = {});
    int SelectTable(const QString& table);

    bool ExecuteSql(const QString& sql, const QStringList& names = {}, const QVariantList& values = {});
    bool upDate(const QString& sql, const QStringList& names, const QVariantList& values);
    bool SavePicture(const QString& sql, const QString& pictureName, const QByteArray& picture,
                     const QStringList& names = {}, const QVariantList& values = {});
    bool ExecuteSqlArray(const QStringList& statements);
    void CloseDB();

private:
    Sqlite m_db{Config::dbPath};
};
