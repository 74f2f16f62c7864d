#include "core/Sqlite.h"

#include "core/Helper.h"
#include "core/data/Config.h"
#include "platform/device/Directories.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <cmath>

namespace {

/// How long to wait for another process, such as the installer of a new course.
constexpr int busyMilliseconds = 2000;

bool isWhole(const QVariant& value)
{
    constexpr double largestExact = 9007199254740992.0;
    const double number = value.toDouble();
    return value.typeId() != QMetaType::Double
           || (number == std::trunc(number) && std::abs(number) <= largestExact);
}

int bindValue(sqlite3_stmt* statement, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(statement, index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        // JSON and scripts know only reals, and a text column would keep 12.0 as it is.
        return isWhole(value) ? sqlite3_bind_int64(statement, index, value.toLongLong())
                              : sqlite3_bind_double(statement, index, value.toDouble());
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text64(statement, index, text.constData(), text.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

QVariant columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QByteArray(bytes, sqlite3_column_bytes(statement, column));
    }
    default:
        return {};
    }
}

} // namespace

Sqlite::Parameters Sqlite::paired(const QStringList& names, const QVariantList& values)
{
    Parameters parameters;
    for (qsizetype i = 0; names.size() == values.size() && i < names.size(); ++i)
        parameters.insert(names[i], values[i]);
    return parameters;
}

Sqlite::Sqlite(QString path)
    : m_path(std::move(path))
{
    openDB();
}

Sqlite::~Sqlite()
{
    CloseDB();
}

void Sqlite::openDB()
{
    // The file under the install directory can never be opened for writing, so the user's copy is the one.
    const QByteArray file = Directories::documents().filePath(m_path).toUtf8();
    if (sqlite3_open_v2(file.constData(), &m_connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK
        || sqlite3_db_readonly(m_connection, "main") != 0) {
        sqlite3_close(std::exchange(m_connection, nullptr));
        return;
    }
    sqlite3_busy_timeout(m_connection, busyMilliseconds);
    // A commit is the removal of the journal, and only EXTRA makes that last through a power cut.
    sqlite3_exec(m_connection, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
}

void Sqlite::CloseDB()
{
    if (!m_connection)
        return;
    m_statements.clear();
    sqlite3_close(std::exchange(m_connection, nullptr));

    if (Config::isDebug && !QStringList{"ios", "win", "mac"}.contains(Helper::getOS())) {
        constexpr auto debugCopy = "/sdcard/dorv/t.db";
        QFile::remove(debugCopy);
        QFile::copy(Directories::install().filePath(Config::dbPath), debugCopy);
    }
}

std::optional<Sqlite::Row> Sqlite::SelectRow(const QString& sql, const Parameters& parameters)
{
    const QList<Row> rows = SelectArray(sql, parameters);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

QList<Sqlite::Row> Sqlite::SelectArray(const QString& sql, const Parameters& parameters)
{
    const Outcome outcome = run(sql, parameters);
    if (outcome.code != SQLITE_OK)
        qWarning("%d", outcome.code);
    return outcome.rows;
}

QVariant Sqlite::SelectValue(const QString& sql, const Parameters& parameters)
{
    return SelectArray(sql, parameters).value(0).value("value");
}

std::optional<QByteArray> Sqlite::getPicture(const QString& sql, const Parameters& parameters)
{
    const QVariant value = SelectValue(sql, parameters);
    return value.typeId() == QMetaType::QByteArray ? std::optional(value.toByteArray()) : std::nullopt;
}

int Sqlite::SelectTable(const QString& table)
{
    return SelectRow(QString(R"(SELECT count(*) FROM "%1")").arg(QString(table).replace('"', R"("")"))) ? 1
                                                                                                        : 0;
}

bool Sqlite::ExecuteSql(const QString& sql, const Parameters& parameters)
{
    return write("ExecuteSql", sql, parameters);
}

bool Sqlite::upDate(const QString& sql, const QStringList& names, const QVariantList& values)
{
    return write("upDate to db", sql, paired(names, values));
}

bool Sqlite::SavePicture(const QString& sql, const QString& pictureName, const QByteArray& picture,
                         Parameters parameters)
{
    parameters.insert(pictureName, picture);
    return write("SavePicture to db", sql, parameters);
}

bool Sqlite::ExecuteSqlArray(const QStringList& statements)
{
    if (!ExecuteSql("BEGIN DEFERRED"))
        return false;
    for (const QString& sql : statements) {
        if (run(sql).code == SQLITE_OK)
            continue;
        qWarning("%s", qPrintable(sql.simplified()));
        // Some failures, such as a full disk, take the whole transaction with them.
        if (sqlite3_get_autocommit(m_connection))
            return false;
    }
    return finish(true);
}

bool Sqlite::transaction(const std::function<void()>& work)
{
    if (!ExecuteSql("BEGIN IMMEDIATE"))
        return false;
    m_transaction = Transaction::Sound;
    work();
    return finish(std::exchange(m_transaction, Transaction::None) == Transaction::Sound);
}

bool Sqlite::batch(const std::function<void()>& work)
{
    if (!ExecuteSql("BEGIN IMMEDIATE"))
        return false;
    work();
    return finish(true);
}

bool Sqlite::finish(bool commit)
{
    if (commit && ExecuteSql("COMMIT"))
        return true;
    run("ROLLBACK");
    return false;
}

bool Sqlite::write(const char* operation, const QString& sql, const Parameters& parameters)
{
    if (m_transaction == Transaction::Failed)
        return false;
    const Outcome outcome = run(sql, parameters);
    if (outcome.code != SQLITE_OK)
        qWarning("%s : [%d]%s", operation, outcome.code, qPrintable(outcome.message));
    return outcome.code == SQLITE_OK;
}

Sqlite::Outcome Sqlite::run(const QString& sql, const Parameters& parameters)
{
    Outcome outcome = attempt(sql, parameters);
    if (outcome.code != SQLITE_OK && m_transaction == Transaction::Sound)
        m_transaction = Transaction::Failed;
    return outcome;
}

Sqlite::Outcome Sqlite::attempt(const QString& sql, const Parameters& parameters)
{
    if (!m_connection)
        return {SQLITE_CANTOPEN, sqlite3_errstr(SQLITE_CANTOPEN)};
    const auto failure = [this] {
        return Outcome{sqlite3_errcode(m_connection), sqlite3_errmsg(m_connection)};
    };

    auto prepared = m_statements.find(sql);
    if (prepared == m_statements.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_connection, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            return failure();
        if (!statement)
            return {SQLITE_MISUSE, "the statement is empty"};
        prepared = m_statements.emplace(sql, Statement(statement, sqlite3_finalize)).first;
    }
    sqlite3_stmt* statement = prepared->second.get();
    const auto rewind = qScopeGuard([statement] { sqlite3_reset(statement); });

    for (int index = 1; index <= sqlite3_bind_parameter_count(statement); ++index) {
        const QString name = sqlite3_bind_parameter_name(statement, index);
        if (!parameters.contains(name))
            return {SQLITE_RANGE, "no value for the parameter " + name};
        if (bindValue(statement, index, parameters[name]) != SQLITE_OK)
            return failure();
    }

    Outcome outcome;
    int step = SQLITE_OK;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = outcome.rows.emplaceBack();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.insert(sqlite3_column_name(statement, column), columnValue(statement, column));
    }
    return step == SQLITE_DONE ? outcome : failure();
}
