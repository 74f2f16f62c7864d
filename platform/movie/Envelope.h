#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

/// The wrapping of a movie: magic, format version, authored stage size, payload length and SHA-256, all in
/// network byte order, then the payload, a Qt resource bundle. A damaged bundle can crash its reader, so none
/// is looked at before its checksum has been.
struct Envelope {
    QSize stageSize;
    QByteArray payload;
    QByteArray checksum;

    static QByteArray seal(const QByteArray& payload, QSize stageSize);

    /// Nothing for bytes that are cut, damaged or no movie. Bytes after the payload are ignored.
    static std::optional<Envelope> open(const QByteArray& bytes);
};
