#pragma once

#include "service/store/Connection.h"
#include "service/store/Slots.h"

#include <functional>
#include <future>
#include <thread>

namespace service {

/// The service's database, for any number of threads. Reads run side by side. Writes queue for one thread,
/// which commits all that are waiting together, so that a whole school syncing at once costs the disk a few
/// flushes instead of hundreds.
class Database {
public:
    using Work = std::function<void(Connection&)>;

    /// Opens the file, or creates it with the schema.
    explicit Database(std::filesystem::path file);

    /// Runs the work on one snapshot of the database.
    void read(const Work& work);

    /// Runs the work and returns once its changes are on the disk. If it throws, nothing has changed.
    void write(const Work& work);

private:
    struct Job {
        const Work* work = nullptr;
        std::exception_ptr failure;
        std::promise<void> done;
    };

    static constexpr int MaxReaders = 6;

    std::unique_ptr<Connection> takeReader();
    std::vector<Job> takeJobs(const std::stop_token& stop);
    void commit(std::vector<Job>& jobs);
    void runWriter(const std::stop_token& stop);

    const std::filesystem::path m_file;
    Connection m_writer;
    Slots m_readerSlots{MaxReaders};

    std::mutex m_mutex;
    std::condition_variable_any m_jobAdded;
    std::vector<Job> m_jobs;
    std::vector<std::unique_ptr<Connection>> m_idleReaders;
    std::jthread m_writerThread;
};

} // namespace service
