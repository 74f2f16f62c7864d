#pragma once

#include "core/Sqlite.h"
#include "core/data/Config.h"

#include <stdexcept>

/// The singleton that turns the rows of one catalogue level into models, each with the whole tree below it.
/// An operation that gets no connection opens one for the whole tree.
template <typename Controller, typename Model>
class BaseController {
public:
    BaseController() { throw std::logic_error("只能用getInstance()来获取实例"); }
    virtual ~BaseController() = default;
    Q_DISABLE_COPY_MOVE(BaseController)

    static Controller& getInstance()
    {
        static Controller instance{TheInstance{}};
        return instance;
    }

protected:
    struct TheInstance {};
    explicit BaseController(TheInstance) {}

    virtual Model fillModel(const Sqlite::Row& row, Sqlite& db) = 0;

    std::optional<Model> getItemBySql(const QString& sql, const Sqlite::Parameters& parameters, Sqlite* db)
    {
        const QList<Model> models = getListBySql(sql + " LIMIT 1", parameters, db);
        return models.isEmpty() ? std::nullopt : std::optional(models.first());
    }

    QList<Model> getListBySql(const QString& sql, const Sqlite::Parameters& parameters, Sqlite* db)
    {
        std::optional<Sqlite> own;
        Sqlite& connection = db ? *db : own.emplace(Config::dbPath);
        QList<Model> models;
        for (const Sqlite::Row& row : connection.SelectArray(sql, parameters))
            models.append(fillModel(row, connection));
        return models;
    }
};
