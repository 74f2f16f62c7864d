/*
 * Loads bytes from the web or from disk, decodes pictures, and hands each result to a callback.
 * Web addresses go to Http, while other addresses are read only when a queued call runs, so a
 * file's handler does not run inside the call that asked for it. Images go through the same byte
 * loading, are decoded on a pool thread and come back through that queue.
 */
#include "platform/net/Resources.h"

#include "platform/PendingWork.h"
#include "platform/device/Directories.h"
#include "platform/stage/Lifetime.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {

Http::Answer readFile(const QString& path)
{
    QFile file(Directories::install().filePath(path));
    return file.open(QFile::ReadOnly) ? Http::Answer(file.readAll()) : std::nullopt;
}

void later(std::function<void()> work)
{
    // The call is queued for the thread of qApp, so this also brings results back from a pool
    // thread.
    QMetaObject::invokeMethod(
        qApp, [work = std::move(work), pending = PendingWork()] { work(); }, Qt::QueuedConnection);
}

} // namespace

void Resources::loadBytes(const QString& address, const QObject* owner, Http::Handler handler)
{
    if (address.startsWith("http://") || address.startsWith("https://"))
        Http::get(address, whileLive(owner, std::move(handler)));
    else
        later(whileLive(owner, [address, handler = std::move(handler)] { handler(readFile(address)); }));
}

void Resources::loadImage(const QString& address, const QObject* owner,
                          std::function<void(const QImage&)> handler)
{
    loadBytes(address, owner, [deliver = whileLive(owner, std::move(handler))](const Http::Answer& bytes) {
        // Decoding a large picture would hold up whatever is moving on the screen.
        QThreadPool::globalInstance()->start([deliver, bytes = bytes.value_or(""), pending = PendingWork()] {
            later([deliver, image = QImage::fromData(bytes)] { deliver(image); });
        });
    });
}
