#include "core/Helper.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

QString standInDescription;

QString systemDescription()
{
    if (!standInDescription.isEmpty())
        return standInDescription;
    const QString product = QSysInfo::productType();
    if (product == "ios")
        return "iPhone OS " + QSysInfo::productVersion();
    if (product == "windows" || product == "macos")
        return QSysInfo::prettyProductName();
    return QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion();
}

QSize screenPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen->size() * screen->devicePixelRatio();
}

double uniform()
{
    return QRandomGenerator::global()->generateDouble();
}

QVariantList roundedPicks(QVariantList& pool, int count, bool logged = false)
{
    QVariantList picks;
    for (int i = 0; i < count; ++i) {
        const qsizetype index = pool.isEmpty() ? 0 : std::lround(uniform() * double(pool.size() - 1));
        if (logged)
            qDebug() << index;
        picks.append(pool.isEmpty() ? QVariant() : pool.takeAt(index));
    }
    return picks;
}

QVariantList wholeNumbers(double lowest, double highest)
{
    // A movie that passes an undefined value must not fill the memory.
    if (!std::isfinite(highest - lowest))
        return {};
    QVariantList numbers;
    for (auto number = qint64(lowest); double(number) <= highest; ++number)
        numbers.append(number);
    return numbers;
}

QList<qsizetype> permutation(qsizetype size)
{
    QList<qsizetype> positions(size);
    std::iota(positions.begin(), positions.end(), 0);
    std::shuffle(positions.begin(), positions.end(), *QRandomGenerator::global());
    return positions;
}

/// Puts entry k at position k of `order`, in a list that is filled up with zeros to `leastSize`.
QVariantList scattered(const QVariantList& entries, const QList<qsizetype>& order, qsizetype leastSize)
{
    QVariantList places(std::max(order.size(), leastSize), 0);
    for (qsizetype k = 0; k < order.size(); ++k)
        places[order[k]] = entries.value(k);
    return places;
}

constexpr qsizetype answerSlots = 6;

} // namespace

QString Helper::getOS()
{
    static const QHash<QString, QString> shortNames{
        {"win", "win"}, {"mac", "mac"}, {"lin", "linux"}, {"iph", "ios"}};
    const QString description = systemDescription();
    return shortNames.value(description.left(3).toLower(), description);
}

void Helper::setSystemDescription(const QString& description)
{
    standInDescription = description;
}

int Helper::getScreenWidth()
{
    return screenPixels().width();
}

int Helper::getScreenHeight()
{
    return screenPixels().height();
}

qreal Helper::getScreenDPI()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen->physicalDotsPerInch() * screen->devicePixelRatio();
}

QString Helper::replaceAll(const QString& text, const QString& search, const QString& replacement)
{
    return text.split(search, search.isEmpty() ? Qt::SkipEmptyParts : Qt::KeepEmptyParts).join(replacement);
}

void Helper::cleanMovie(Clip* clip)
{
    for (Clip* child : clip ? clip->childClips() : QList<Clip*>())
        child->remove();
}

QVariantList Helper::getRandomString(QVariantList pool, int count)
{
    qDebug("%s", qPrintable(QVariant(pool).toStringList().join(',')));
    return roundedPicks(pool, count, true);
}

QVariantList Helper::getRandomArray(double lowest, double highest, int count)
{
    QVariantList pool = wholeNumbers(lowest, highest);
    return roundedPicks(pool, count);
}

int Helper::getRandomGlobal()
{
    constexpr int highest = 90;
    static QVariantList pool;
    if (pool.isEmpty())
        pool = wholeNumbers(1, highest);
    return roundedPicks(pool, 1).constFirst().toInt();
}

double Helper::getRandom(double lowest, double highest)
{
    return std::floor(uniform() * (highest - lowest + 1)) + lowest;
}

QVariantList Helper::randomOrder(const QVariantList& list)
{
    return scattered(list, permutation(list.size()), 0);
}

QVariantList Helper::randomOrders(const QVariantList& list, const QVariantList& values)
{
    const QList<qsizetype> order = permutation(list.size());
    QVariantList labels;
    for (const qsizetype position : order)
        labels.append(QString::number(position + 1));
    return {QVariant(labels), QVariant(scattered(values, order, answerSlots))};
}

QVariantList Helper::randomOrders2(const QVariantList& list, const QVariantList& values)
{
    const QList<qsizetype> order = permutation(list.size());
    return {QVariant(scattered(list, order, 0)), QVariant(scattered(values, order, answerSlots))};
}

QString Helper::getDateToString()
{
    return Clock::now().toString("yyyy-MM-dd HH:mm:ss");
}
