/*
 * Wraps one SQLite connection and turns each failing result into a Failure that names the
 * database. Statements go through `run`, which prepares, binds, steps once and cleans up; `insert`
 * builds its statement for it. Attached contents stay in memory owned by this object for as long
 * as the connection uses them.
 */
#include "lessons/pack/Database.h"

#include "lessons/tools/Failure.h"

#include <sqlite3.h>

Database::Database(const QString& path)
    : m_path(path)
    , m_connection(nullptr, sqlite3_close)
{
    constexpr int patienceMs = 10'000;
    sqlite3* connection = nullptr;
    // Without the flag for creating, a missing file is an error and no empty database appears.
    const int result = sqlite3_open_v2(qUtf8Printable(path), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Even a failed opening usually yields a connection, which holds the message and must be
    // closed, so it is stored before the check.
    m_connection.reset(connection);
    check(result);
    check(sqlite3_busy_timeout(connection, patienceMs));
}

void Database::attach(const QString& name, const QByteArray& content)
{
    run("ATTACH ':memory:' AS " + name);
    // SQLite reads these bytes in place, so they are kept in a member that is destroyed after the
    // connection.
    auto* bytes = reinterpret_cast<unsigned char*>(m_attached.emplaceBack(content).data());
    check(sqlite3_deserialize(m_connection.get(), qUtf8Printable(name), bytes, content.size(), content.size(),
                              0));
}

void Database::runScript(const QByteArray& sql)
{
    check(sqlite3_exec(m_connection.get(), sql.constData(), nullptr, nullptr, nullptr));
}

qint64 Database::run(const QString& sql, const QVariantList& values)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(m_connection.get(), qUtf8Printable(sql), -1, &statement, nullptr));
    // Finalizes the statement even when a check below throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int index = 1; const QVariant& value : values) {
        // Whatever is not a string is bound as an integer, so a null variant is stored as 0. The
        // text is a temporary, so SQLite must copy it.
        check(
            value.typeId() == QMetaType::QString
                ? sqlite3_bind_text(statement, index, qUtf8Printable(value.toString()), -1, SQLITE_TRANSIENT)
                : sqlite3_bind_int64(statement, index, value.toLongLong()));
        ++index;
    }
    // One step completes a statement without rows; of a query, only the first row is read.
    const int result = sqlite3_step(statement);
    check(result);
    return result == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : 0;
}

void Database::insert(const QString& table, const QList<std::pair<QString, QVariant>>& row)
{
    QStringList columns;
    QVariantList values;
    for (const auto& [column, value] : row) {
        // Quoted, a column may bear the name of an SQL keyword.
        columns.append('"' + column + '"');
        values.append(value);
    }
    const QString places = QStringList(values.size(), "?").join(',');
    run(QString("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(','), places), values);
}

void Database::flush()
{
    // This call leaves no message on the connection.
    if (const int result = sqlite3_db_cacheflush(m_connection.get()); result != SQLITE_OK)
        throw Failure(m_path, sqlite3_errstr(result));
}

QByteArray Database::toBytes()
{
    sqlite3_int64 size = 0;
    // The memory belongs to the caller and is freed after the return value has copied it.
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(m_connection.get(), "main", &size, 0), sqlite3_free);
    if (!bytes)
        throw Failure(m_path, sqlite3_errstr(SQLITE_NOMEM));
    return {reinterpret_cast<const char*>(bytes.get()), size};
}

void Database::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw Failure(m_path, sqlite3_errmsg(m_connection.get()));
}
