/*
 * Runs work on a SQLite file: reads on the caller's thread with a pooled connection, writes on one
 * thread that uses m_writer. write queues a job and waits for its future; runWriter takes all jobs
 * queued so far, commits them in one transaction and then answers each. m_mutex guards the idle
 * readers and the jobs, and is not held while work runs.
 */
#include "service/store/Database.h"

#include "service/store/Schema.h"

#include <utility>

namespace service {

Database::Database(std::filesystem::path file)
    : m_file(std::move(file))
    , m_writer(m_file)
{
    m_writer.script("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON");

    // Takes the write lock before the version is read, so that two processes starting on a new
    // file cannot both run the schema.
    m_writer.run("BEGIN IMMEDIATE");
    if (m_writer.value("PRAGMA user_version") == 0)
        m_writer.script(Schema);
    if (m_writer.value("PRAGMA user_version") != SchemaVersion)
        throw std::runtime_error(m_file.string() + " was written by another version of the service");
    m_writer.run("COMMIT");

    m_writerThread = std::jthread([this](const std::stop_token& stop) { runWriter(stop); });
}

void Database::read(const Work& work)
{
    // Declared first and so released last, after the reader is back among the idle ones.
    const std::lock_guard slot(m_readerSlots);
    // If the work throws, the connection is closed, and its transaction with it.
    std::unique_ptr<Connection> reader = takeReader();
    reader->run("BEGIN");
    work(*reader);
    reader->run("COMMIT");

    const std::lock_guard lock(m_mutex);
    m_idleReaders.push_back(std::move(reader));
}

void Database::write(const Work& work)
{
    std::future<void> done;
    {
        const std::lock_guard lock(m_mutex);
        // A pointer is enough, as this call waits until the job is done. Work must not call write
        // itself, or the writer thread would wait for itself.
        m_jobs.push_back({.work = &work});
        done = m_jobs.back().done.get_future();
    }
    m_jobAdded.notify_one();
    done.get();
}

std::unique_ptr<Connection> Database::takeReader()
{
    std::unique_lock lock(m_mutex);
    if (!m_idleReaders.empty()) {
        std::unique_ptr<Connection> reader = std::move(m_idleReaders.back());
        m_idleReaders.pop_back();
        return reader;
    }
    lock.unlock();

    auto reader = std::make_unique<Connection>(m_file);
    reader->script("PRAGMA query_only = ON");
    return reader;
}

std::vector<Database::Job> Database::takeJobs(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    // Ends without a job only after a stop, so whatever is still queued then is written before
    // runWriter ends.
    m_jobAdded.wait(lock, stop, [this] { return !m_jobs.empty(); });
    return std::exchange(m_jobs, {});
}

void Database::commit(std::vector<Job>& jobs)
{
    // Whatever a failed commit left open is given up here, where a second failure can be reported.
    if (m_writer.inTransaction())
        m_writer.run("ROLLBACK");

    m_writer.run("BEGIN IMMEDIATE");
    for (Job& job : jobs) {
        m_writer.run("SAVEPOINT job");
        try {
            (*job.work)(m_writer);
        } catch (...) {
            // On a full disk SQLite undoes the whole transaction by itself, the earlier jobs included.
            if (!m_writer.inTransaction())
                throw;
            job.failure = std::current_exception();
            // ROLLBACK TO undoes the job but leaves the savepoint open, so RELEASE follows either
            // way. If the second of three jobs throws, the first and third can still be committed.
            m_writer.run("ROLLBACK TO job");
        }
        m_writer.run("RELEASE job");
    }
    m_writer.run("COMMIT");
}

void Database::runWriter(const std::stop_token& stop)
{
    for (std::vector<Job> jobs = takeJobs(stop); !jobs.empty(); jobs = takeJobs(stop)) {
        try {
            commit(jobs);
        } catch (...) {
            // The shared transaction failed, so all its jobs do, even those whose own work went
            // well.
            for (Job& job : jobs)
                job.failure = std::current_exception();
        }
        for (Job& job : jobs) {
            if (job.failure)
                job.done.set_exception(job.failure);
            else
                job.done.set_value();
        }
    }
}

} // namespace service
