/*
 * Wraps one SQLite connection: a statement is prepared or found in m_statements, gets its values
 * bound, is stepped and has its columns fetched. Failures on the connection are thrown by check
 * with SQLite's own message. The cached statements are destroyed before the handle, as
 * sqlite3_close refuses a connection that still has some.
 */
#include "service/store/Connection.h"

#include <sqlite3.h>

#include <mutex>

namespace service {
namespace {

/// By default every allocation takes one lock, for statistics, and every temporary table reserves 20 pages.
/// With many threads that costs more than the queries.
void configureForManyThreads()
{
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
}

} // namespace

Connection::Connection(const std::filesystem::path& file)
    : m_handle(nullptr, sqlite3_close)
{
    // Long enough for a backup or the operator's own query to get out of the way.
    constexpr int BusyTimeoutMs = 5000;

    // SQLite accepts these settings only before it is initialized, which the first open does, so
    // they are made once and ahead of it.
    static std::once_flag configured;
    std::call_once(configured, configureForManyThreads);

    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a handle even when opening fails. Taken over before the check, it
    // gives the error message and is closed.
    m_handle.reset(handle);
    check(result);
    check(sqlite3_busy_timeout(handle, BusyTimeoutMs));
}

void Connection::script(const char* sql)
{
    check(sqlite3_exec(m_handle.get(), sql, nullptr, nullptr, nullptr));
}

bool Connection::inTransaction() const
{
    return !sqlite3_get_autocommit(m_handle.get());
}

// The cache is keyed by the SQL text, so each new text adds a statement that stays; values belong
// in parameters. What is returned resets the statement instead of freeing it, and must be gone
// before the same text is run again.
Connection::Statement Connection::prepare(std::string_view sql)
{
    auto cached = m_statements.find(sql);
    if (cached == m_statements.end()) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(m_handle.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                                 nullptr));
        cached = m_statements.emplace(sql, Statement(statement, sqlite3_finalize)).first;
    }
    return {cached->second.get(), sqlite3_reset};
}

void Connection::bind(const Statement& statement, int index, Number value)
{
    check(sqlite3_bind_int64(statement.get(), index, value));
}

void Connection::bind(const Statement& statement, int index, std::string_view value)
{
    // An empty view may have no data, which SQLite would take for NULL.
    const char* text = value.empty() ? "" : value.data();
    check(sqlite3_bind_text64(statement.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Connection::bind(const Statement& statement, int index, Blob value)
{
    check(sqlite3_bind_blob64(statement.get(), index, value.data(), value.size(), SQLITE_TRANSIENT));
}

bool Connection::step(const Statement& statement)
{
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        check(result);
    return result == SQLITE_ROW;
}

void Connection::fetch(const Statement& statement, int index, Number& cell)
{
    cell = sqlite3_column_int64(statement.get(), index);
}

void Connection::fetch(const Statement& statement, int index, std::string& cell)
{
    // The pointer is null for NULL and for empty values alike, which leaves a new cell empty.
    if (const void* bytes = sqlite3_column_blob(statement.get(), index))
        cell.assign(static_cast<const char*>(bytes), sqlite3_column_bytes(statement.get(), index));
}

int Connection::changes() const
{
    // Only INSERT, UPDATE and DELETE set this count; after another statement it is still the
    // earlier one's.
    return sqlite3_changes(m_handle.get());
}

void Connection::check(int result) const
{
    if (result != SQLITE_OK)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(m_handle.get()));
}

} // namespace service
