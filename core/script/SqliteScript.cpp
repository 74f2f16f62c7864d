#include "core/script/SqliteScript.h"

namespace {

const QVariant null = QVariant::fromValue(nullptr);

template <typename T>
QVariant orNull(const std::optional<T>& value)
{
    return value ? QVariant(*value) : null;
}

} // namespace

QVariant SqliteScript::SelectRow(const QString& sql, const QStringList& names, const QVariantList& values)
{
    return orNull(m_db.SelectRow(sql, Sqlite::paired(names, values)));
}

QVariant SqliteScript::SelectArray(const QString& sql, const QStringList& names, const QVariantList& values)
{
    const QList<Sqlite::Row> rows = m_db.SelectArray(sql, Sqlite::paired(names, values));
    return rows.isEmpty() ? null : QVariant(QVariantList(rows.begin(), rows.end()));
}

QVariant SqliteScript::SelectValue(const QString& sql, const QStringList& names, const QVariantList& values)
{
    const QVariant value = m_db.SelectValue(sql, Sqlite::paired(names, values));
    return value.isValid() ? value : null;
}

QVariant SqliteScript::getPicture(const QString& sql, const QStringList& names, const QVariantList& values)
{
    return orNull(m_db.getPicture(sql, Sqlite::paired(names, values)));
}

int SqliteScript::SelectTable(const QString& table)
{
    return m_db.SelectTable(table);
}

bool SqliteScript::ExecuteSql(const QString& sql, const QStringList& names, const QVariantList& values)
{
    return m_db.ExecuteSql(sql, Sqlite::paired(names, values));
}

bool SqliteScript::upDate(const QString& sql, const QStringList& names, const QVariantList& values)
{
    return m_db.upDate(sql, names, values);
}

bool SqliteScript::SavePicture(const QString& sql, const QString& pictureName, const QByteArray& picture,
                               const QStringList& names, const QVariantList& values)
{
    return m_db.SavePicture(sql, pictureName, picture, Sqlite::paired(names, values));
}

bool SqliteScript::ExecuteSqlArray(const QStringList& statements)
{
    return m_db.ExecuteSqlArray(statements);
}

void SqliteScript::CloseDB()
{
    m_db.CloseDB();
}
