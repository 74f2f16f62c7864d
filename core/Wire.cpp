#include "core/Wire.h"

#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

QString Wire::text(const std::optional<QString>& value)
{
    return value.value_or("null");
}

std::optional<QString> Wire::toText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Double)
        return decimal(value.toDouble());
    if (value.isNull() || !value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

QString Wire::decimal(double number)
{
    return std::isfinite(number) ? QString::number(number, 'f', QLocale::FloatingPointShortest) : "NaN";
}

double Wire::toNumber(const QString& text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber || text.trimmed().isEmpty() ? number : std::nan("");
}

QString Wire::escape(const QString& text)
{
    QString escaped;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code < 0x80 && (character.isLetterOrNumber() || QStringView(u"@*_+-./").contains(character)))
            escaped += character;
        else
            escaped += QString::asprintf(code < 0x100 ? "%%%02X" : "%%u%04X", code);
    }
    return escaped;
}

QString Wire::unescape(const QString& text)
{
    static const QRegularExpression sequence("%(?|u([[:xdigit:]]{4})|([[:xdigit:]]{2}))");
    QString plain;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : sequence.globalMatch(text)) {
        plain +=
            text.mid(done, match.capturedStart() - done) + QChar(match.captured(1).toUShort(nullptr, 16));
        done = match.capturedEnd();
    }
    return plain + text.mid(done);
}

QJsonObject Wire::jsonObject(const std::optional<QByteArray>& answer)
{
    return QJsonDocument::fromJson(answer.value_or("")).object();
}

std::optional<int> Wire::state(const QJsonObject& answer)
{
    const QJsonValue state = answer["state"];
    const double number = state.isString() && !state.toString().trimmed().isEmpty()
                              ? toNumber(state.toString())
                              : state.toDouble(std::nan(""));
    if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}
