/*
 * Swaps in a process-wide Qt message handler, which cannot carry captures and so keeps its state
 * at namespace scope. The mutex is there because Qt may log from several threads.
 */
#include "tests/support/LogCapture.h"

#include <QMutex>

namespace {
QMutex mutex;
QStringList captured;
QtMessageHandler previous = nullptr;
} // namespace

LogCapture::LogCapture()
{
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
            if (type != QtDebugMsg)
                previous(type, context, line);
            const QMutexLocker lock(&mutex);
            captured.append(line);
        });
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(previous);
    captured.clear();
}

QStringList LogCapture::lines() const
{
    const QMutexLocker lock(&mutex);
    return captured;
}
