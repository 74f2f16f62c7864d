#pragma once

#include <QList>
#include <QString>

/// The rows of keys that a layout file describes.
struct KeyLayout {
    struct Key {
        uint code = 0;
        QString character; ///< What the key types, or a function key's label.
        QString shiftChar;
    };

    QList<QList<Key>> rows;

    /// A file that does not parse is logged and has no rows.
    static KeyLayout parse(const QByteArray& xml);
};
