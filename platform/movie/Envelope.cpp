#include "platform/movie/Envelope.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace {

constexpr quint32 magic = 0x50484d56; // "PHMV"
constexpr quint16 formatVersion = 1;
constexpr qsizetype fieldsSize = 14;
constexpr qsizetype checksumSize = 32;

QByteArray checksumOf(QByteArrayView fields, QByteArrayView payload)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(fields);
    hash.addData(payload);
    return hash.result();
}

} // namespace

QByteArray Envelope::seal(const QByteArray& payload, QSize stageSize)
{
    QByteArray fields;
    QDataStream(&fields, QIODevice::WriteOnly) << magic << formatVersion << quint16(stageSize.width())
                                               << quint16(stageSize.height()) << quint32(payload.size());
    return fields + checksumOf(fields, payload) + payload;
}

std::optional<Envelope> Envelope::open(const QByteArray& bytes)
{
    quint32 foundMagic = 0, length = 0;
    quint16 version = 0, width = 0, height = 0;
    QDataStream(bytes) >> foundMagic >> version >> width >> height >> length;
    const qint64 available = bytes.size() - fieldsSize - checksumSize;
    if (foundMagic != magic || version != formatVersion || width == 0 || height == 0 || length > available)
        return std::nullopt;

    Envelope envelope{
        {width, height}, bytes.mid(fieldsSize + checksumSize, length), bytes.mid(fieldsSize, checksumSize)};
    if (envelope.checksum != checksumOf(bytes.first(fieldsSize), envelope.payload))
        return std::nullopt;
    return envelope;
}
