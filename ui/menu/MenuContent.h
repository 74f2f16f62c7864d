#pragma once

#include <QQmlEngine>

/// The table of modules as the menu's layouts read it.
class MenuContent : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)

public:
    static QVariantList sections();
    Q_INVOKABLE static QVariantList modules(const QString& sectionId);
    Q_INVOKABLE static QVariantList items(const QString& lessonCode);
};
