#pragma once

#include <condition_variable>
#include <mutex>

namespace service {

/// Lets only so many threads do something at once: each holds it with a std::lock_guard meanwhile.
class Slots {
public:
    explicit Slots(int count)
        : m_free(count)
    {
    }

    void lock()
    {
        std::unique_lock lock(m_mutex);
        m_freed.wait(lock, [this] { return m_free > 0; });
        --m_free;
    }

    void unlock()
    {
        const std::lock_guard lock(m_mutex);
        ++m_free;
        m_freed.notify_one();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_freed;
    int m_free;
};

} // namespace service
