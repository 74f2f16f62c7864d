#pragma once

#include <QJsonObject>
#include <QString>
#include <QVariant>

#include <optional>

/// How values are written for the services and read from their answers.
namespace Wire {

/// The text itself, or "null" when it is unset.
QString text(const std::optional<QString>& value);

/// A column's or an answer member's value as text; nothing for one that is missing, null, a list or an
/// object.
std::optional<QString> toText(const QVariant& value);

/// The shortest decimal text that reads back as the number, or "NaN".
QString decimal(double number);

/// The number that a text holds: 0 for the empty text, not-a-number for any other that holds none.
double toNumber(const QString& text);

/// The extra layer of %XX and %uXXXX escapes that the user service undoes after form decoding.
QString escape(const QString& text);
QString unescape(const QString& text);

/// The answer as a JSON object; an empty one when it is missing or anything else.
QJsonObject jsonObject(const std::optional<QByteArray>& answer);

/// The answer's `state`, be it a number or a text that holds one.
std::optional<int> state(const QJsonObject& answer);

} // namespace Wire
