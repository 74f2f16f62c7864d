#include "core/ResLoader.h"

#include "platform/net/Resources.h"

#include <QCoreApplication>

struct ResLoader::Sequence {
    QStringList addresses;
    Callback callback;
    QList<Entry> results;
};

void ResLoader::loadRes(const QStringList& addresses, Callback callback)
{
    m_sequence = std::make_shared<Sequence>(Sequence{addresses, std::move(callback)});
    loadNext(m_sequence);
}

void ResLoader::upload()
{
    if (m_sequence)
        *std::exchange(m_sequence, nullptr) = {};
}

void ResLoader::loadNext(const std::shared_ptr<Sequence>& sequence)
{
    if (sequence->results.size() == sequence->addresses.size()) {
        const Sequence done = std::exchange(*sequence, {});
        return done.callback(done.results);
    }
    const QString address = sequence->addresses[sequence->results.size()];
    qDebug("%s", qPrintable(address));
    Resources::loadImage(address, qApp, [sequence, address](const QImage& image) {
        if (image.isNull() || !sequence->callback)
            return;
        sequence->results.append({address, image});
        loadNext(sequence);
    });
}
