#include "ui/records/Upload.h"

#include "core/Wire.h"
#include "core/data/Config.h"

#include <algorithm>

namespace {

/// One request that the host refuses must not hold up the rest, but a host that is away is not worth the
/// wait.
constexpr int mostFailuresInARow = 3;

QString listValue(const Sqlite::Row& row, const QString& list)
{
    return Wire::text(Wire::toText(row[list])).replace('|', ' ');
}

QUrl addressOf(const Upload& upload, const QList<Sqlite::Row>& rows)
{
    UrlVariables variables;
    for (const QString& list : upload.lists) {
        QStringList values;
        for (const Sqlite::Row& row : rows)
            values.append(listValue(row, list));
        variables.append({list, values.join('|')});
    }
    return Http::address(Config::uploadURL(),
                         variables + upload.constants + UrlVariables{{"action", upload.action}});
}

/// The rows from `first` on that fit into one address. A row that fits into none still goes, alone.
QList<Sqlite::Row> batchFrom(const Upload& upload, qsizetype first)
{
    qsizetype length = addressOf(upload, {upload.rows[first]}).toEncoded().size();
    qsizetype end = first + 1;
    for (; end < upload.rows.size(); ++end) {
        for (const QString& list : upload.lists)
            length += QUrl::toPercentEncoding('|' + listValue(upload.rows[end], list)).size();
        if (length > Upload::longestAddress)
            break;
    }
    return upload.rows.mid(first, end - first);
}

/// The fields of each item of a plain-text answer; nothing when the answer is not one.
std::optional<QList<QStringList>> itemsOf(const QByteArray& answer)
{
    if (!answer.contains('='))
        return std::nullopt;
    QList<QStringList> items;
    for (const QString& item : QString::fromUtf8(answer).section('=', 1, 1).trimmed().split('|'))
        items.append(item.split(':'));
    return items;
}

bool names(const QStringList& item, const QStringList& receipt, const Sqlite::Row& row)
{
    for (qsizetype field = 0; field < receipt.size(); ++field) {
        if (field >= item.size()
            || (!receipt[field].isEmpty() && item[field] != listValue(row, receipt[field])))
            return false;
    }
    return true;
}

/// The values by which the service would have named the row.
QString describe(const Upload& upload, const Sqlite::Row& row)
{
    QStringList fields;
    for (const QString& field : upload.receipt) {
        if (!field.isEmpty())
            fields.append(listValue(row, field));
    }
    return fields.join(':');
}

/// False for an answer that cannot be read.
bool takeReceipts(const Upload& upload, const QList<Sqlite::Row>& sent, const QByteArray& answer)
{
    if (upload.receipt.isEmpty())
        return true;
    const auto items = itemsOf(answer);
    if (!items)
        return false;
    Sqlite db(Config::dbPath);
    db.batch([&] {
        for (const Sqlite::Row& row : sent) {
            const bool named = std::ranges::any_of(
                *items, [&](const auto& item) { return names(item, upload.receipt, row); });
            if (!named && upload.onRefused.isEmpty())
                continue;
            if (!named)
                qDebug("%s: the service refused %s for good", qPrintable(upload.action),
                       qPrintable(describe(upload, row)));
            Sqlite::Parameters parameters;
            for (const auto& [column, value] : row.asKeyValueRange())
                parameters.insert(':' + column, value);
            db.ExecuteSql(named ? upload.onReceipt : upload.onRefused, parameters);
        }
    });
    return true;
}

struct Progress {
    Upload upload;
    Upload::Callback finished;
    /// A sign-out drops the cookies while its own upload may have requests left to send.
    QList<QNetworkCookie> cookies = Http::cookiesFor(Config::uploadURL());
    qsizetype sent = 0;
    int failuresInARow = 0;
    bool answered = true;
};

void sendNext(const std::shared_ptr<Progress>& progress)
{
    const QList<Sqlite::Row> batch = batchFrom(progress->upload, progress->sent);
    progress->sent += batch.size();
    Http::get(addressOf(progress->upload, batch), progress->cookies, [=](const Http::Answer& answer) {
        progress->answered &= answer && takeReceipts(progress->upload, batch, *answer);
        progress->failuresInARow = answer ? 0 : progress->failuresInARow + 1;
        if (progress->sent < progress->upload.rows.size() && progress->failuresInARow < mostFailuresInARow)
            sendNext(progress);
        else if (progress->finished)
            progress->finished(progress->answered);
    });
}

} // namespace

bool Upload::send(Callback finished) const
{
    if (rows.isEmpty())
        return false;
    sendNext(std::make_shared<Progress>(Progress{*this, std::move(finished)}));
    return true;
}
