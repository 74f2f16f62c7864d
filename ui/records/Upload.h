#pragma once

#include "core/Sqlite.h"
#include "platform/net/Http.h"

#include <QStringList>

/// Rows on their way to the teaching service. They go as upload lists, one value per row joined by "|", in as
/// many requests as it takes to keep each address short enough for any server, one after another.
struct Upload {
    static constexpr qsizetype longestAddress = 2000;

    QString action;
    QList<Sqlite::Row> rows;
    /// The variables that carry a list, each of the rows' column of the same name.
    QStringList lists;
    /// The variables that have one value for the whole request.
    UrlVariables constants = {};

    /// The lists whose values the fields of an answer's item repeat; an empty name skips a field. Without
    /// any, the answer is not read.
    QStringList receipt = {};
    /// The statement to run for each row that its own request's answer names. Its parameters are the row's
    /// columns.
    QString onReceipt = {};
    /// The statement to run for each row that a readable answer to its own request leaves out: the service
    /// has refused it for good.
    QString onRefused = {};

    /// Told whether every request had a usable answer.
    using Callback = std::function<void(bool answered)>;

    /// Sends the rows and calls back once, later. Without rows it does neither, and returns false.
    bool send(Callback finished = {}) const;
};
