#pragma once

#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

/// One connection to the local database, and the app's only way into it. Failures are logged, never raised.
class Sqlite {
public:
    /// Values by column name; an invalid one is NULL.
    using Row = QVariantMap;
    /// Values by parameter name, prefix included. A statement with a parameter left unbound fails.
    using Parameters = QVariantMap;

    /// Pairs names with values; lists of unequal length bind nothing.
    static Parameters paired(const QStringList& names, const QVariantList& values);

    /// Opens an existing file by its path under the documents directory. When it cannot, every statement
    /// fails.
    explicit Sqlite(QString path);
    ~Sqlite();
    Q_DISABLE_COPY_MOVE(Sqlite)

    std::optional<Row> SelectRow(const QString& sql, const Parameters& parameters = {});
    /// Empty when there is no row or the query failed.
    QList<Row> SelectArray(const QString& sql, const Parameters& parameters = {});
    /// The column `value` of the first row; invalid when there is none.
    QVariant SelectValue(const QString& sql, const Parameters& parameters = {});
    std::optional<QByteArray> getPicture(const QString& sql, const Parameters& parameters = {});
    /// 1 when the table can be counted, else 0.
    int SelectTable(const QString& table);

    bool ExecuteSql(const QString& sql, const Parameters& parameters = {});
    bool upDate(const QString& sql, const QStringList& names, const QVariantList& values);
    bool SavePicture(const QString& sql, const QString& pictureName, const QByteArray& picture,
                     Parameters parameters = {});
    /// Commits together those of the statements that run; false when the commit fails.
    bool ExecuteSqlArray(const QStringList& statements);

    /// Stores all that `work` writes, or none of it when any of its statements fails.
    bool transaction(const std::function<void()>& work);
    /// Commits together those of `work`'s statements that run; false when the commit fails.
    bool batch(const std::function<void()>& work);

    void CloseDB();

private:
    struct Outcome {
        int code = 0;
        QString message;
        QList<Row> rows;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    enum class Transaction { None, Sound, Failed };

    void openDB();
    Outcome run(const QString& sql, const Parameters& parameters = {});
    Outcome attempt(const QString& sql, const Parameters& parameters);
    bool write(const char* operation, const QString& sql, const Parameters& parameters);
    bool finish(bool commit);

    QString m_path;
    sqlite3* m_connection = nullptr;
    std::map<QString, Statement> m_statements;
    Transaction m_transaction = Transaction::None;
};
