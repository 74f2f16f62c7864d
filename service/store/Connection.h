#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace service {

using Id = std::int64_t;
using Number = std::int64_t;
using Blob = std::span<const std::byte>;

/// One SQLite connection, for one thread at a time. Values reach SQL only as bound parameters, and every
/// failure is thrown.
class Connection {
public:
    explicit Connection(const std::filesystem::path& file);

    /// Runs statements that have no parameters.
    void script(const char* sql);

    bool inTransaction() const;

    /// Runs one statement and returns the number of rows that it changed.
    template <typename... Values>
    int run(std::string_view sql, const Values&... values)
    {
        rows<>(sql, values...);
        return changes();
    }

    /// All rows of a query, with the given column types. NULL reads as 0 or as the empty text.
    template <typename... Columns, typename... Values>
    std::vector<std::tuple<Columns...>> rows(std::string_view sql, const Values&... values)
    {
        const Statement statement = prepare(sql);
        [[maybe_unused]] int index = 0;
        (bind(statement, ++index, values), ...);

        std::vector<std::tuple<Columns...>> rows;
        while (step(statement)) {
            index = 0;
            std::apply([&](auto&... cells) { (fetch(statement, index++, cells), ...); }, rows.emplace_back());
        }
        return rows;
    }

    template <typename... Columns, typename... Values>
    std::optional<std::tuple<Columns...>> row(std::string_view sql, const Values&... values)
    {
        auto all = rows<Columns...>(sql, values...);
        return all.empty() ? std::nullopt : std::optional(std::move(all.front()));
    }

    /// The first column of the first row.
    template <typename Column = Number, typename... Values>
    std::optional<Column> value(std::string_view sql, const Values&... values)
    {
        auto first = row<Column>(sql, values...);
        return first ? std::optional(std::move(std::get<0>(*first))) : std::nullopt;
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// A statement from the cache, which is reset when the result goes out of scope.
    Statement prepare(std::string_view sql);
    void bind(const Statement& statement, int index, Number value);
    void bind(const Statement& statement, int index, std::string_view value);
    void bind(const Statement& statement, int index, Blob value);
    bool step(const Statement& statement);
    static void fetch(const Statement& statement, int index, Number& cell);
    static void fetch(const Statement& statement, int index, std::string& cell);
    int changes() const;
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    std::map<std::string, Statement, std::less<>> m_statements;
};

} // namespace service
