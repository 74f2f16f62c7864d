#pragma once

#include <QVariantList>

#include <memory>

struct sqlite3;

/// A connection for the pack builder. Unlike the app's, it throws every error as a Failure; a transaction
/// that is left open is rolled back.
class Database {
public:
    /// Opens a file that exists, or ":memory:".
    explicit Database(const QString& path);

    /// Makes the content of a database file readable under that name.
    void attach(const QString& name, const QByteArray& content);

    /// Runs any number of statements.
    void runScript(const QByteArray& sql);
    /// Runs one statement and returns the first column of its first row, or 0.
    qint64 run(const QString& sql, const QVariantList& values = {});
    void insert(const QString& table, const QList<std::pair<QString, QVariant>>& row);

    /// Writes the open transaction's pages, so that a full disk shows before the commit.
    void flush();
    /// The database as the content of a file.
    QByteArray toBytes();

private:
    void check(int result) const;

    QString m_path;
    QByteArrayList m_attached;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};
