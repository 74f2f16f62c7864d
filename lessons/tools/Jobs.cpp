/*
 * Spreads numbered jobs over a pool of its own, waits for them and passes the first failure to the
 * caller. Jobs run at once on several threads, so they must not rely on their order.
 */
#include "lessons/tools/Jobs.h"

#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <cstdio>

void Jobs::run(const QString& title, qsizetype count, const std::function<void(qsizetype)>& job)
{
    constexpr int progressIntervalMs = 5000;
    const int wanted = qEnvironmentVariableIntValue("CMAKE_BUILD_PARALLEL_LEVEL");

    std::atomic<qsizetype> done = 0;
    std::atomic<bool> failed = false;
    std::exception_ptr failure;
    QThreadPool pool;
    pool.setMaxThreadCount(wanted > 0 ? wanted : QThread::idealThreadCount());
    for (qsizetype index = 0; index < count; ++index) {
        pool.start([&, index] {
            try {
                // After a failure the waiting jobs are skipped but still counted, so the pool
                // empties quickly.
                if (!failed)
                    job(index);
                ++done;
            } catch (...) {
                // Only the first thread to set the flag stores its exception, and it is read once
                // the pool is done.
                if (!failed.exchange(true))
                    failure = std::current_exception();
            }
        });
    }
    while (!pool.waitForDone(progressIntervalMs)) {
        std::printf("%s: %lld of %lld\n", qPrintable(title), done.load(), count);
        std::fflush(stdout);
    }
    if (failure)
        std::rethrow_exception(failure);
}
