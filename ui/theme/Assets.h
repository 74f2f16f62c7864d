#pragma once

#include <QQmlEngine>
#include <QUrl>

/// The pictures and the typeface that ship in res/.
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Registers the typeface; this comes before any text is laid out.
    static void loadFonts();

    /// A picture that res/pictures.txt lists or res/drawings/ holds.
    Q_INVOKABLE static QUrl picture(const QString& name);
};
