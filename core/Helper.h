#pragma once

#include "platform/stage/Clip.h"

/// Static utilities for the app and for lesson movies, which know the class as a singleton.
class Helper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// "win", "mac", "linux", "ios", or the whole description of any other system.
    Q_INVOKABLE static QString getOS();
    /// Stands in for the system's own description; the empty text brings that back.
    static void setSystemDescription(const QString& description);

    Q_INVOKABLE static int getScreenWidth();
    Q_INVOKABLE static int getScreenHeight();
    Q_INVOKABLE static qreal getScreenDPI();

    Q_INVOKABLE static QString replaceAll(const QString& text, const QString& search,
                                          const QString& replacement);
    /// Removes every child of the clip.
    Q_INVOKABLE static void cleanMovie(Clip* clip);

    // Picks without repetition. The first and last entries come up half as often as the others; picks from
    // an exhausted pool are empty values.
    Q_INVOKABLE static QVariantList getRandomString(QVariantList pool, int count);
    Q_INVOKABLE static QVariantList getRandomArray(double lowest, double highest, int count);
    /// Each of 1 to 90 once, then again.
    Q_INVOKABLE static int getRandomGlobal();

    Q_INVOKABLE static double getRandom(double lowest, double highest);
    Q_INVOKABLE static QVariantList randomOrder(const QVariantList& list);
    /// Two lists: the texts "1" to "n" in random order, and at least six slots that hold the values in that
    /// order.
    Q_INVOKABLE static QVariantList randomOrders(const QVariantList& list, const QVariantList& values);
    /// Two lists: the list and, in at least six slots, the values, both shuffled the same way.
    Q_INVOKABLE static QVariantList randomOrders2(const QVariantList& list, const QVariantList& values);

    /// The local date and time as YYYY-MM-DD HH:MM:SS.
    Q_INVOKABLE static QString getDateToString();
};
