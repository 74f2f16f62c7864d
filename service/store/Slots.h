#pragma once

#include <future>
#include <mutex>
#include <queue>

namespace service {

/// Lets only so many threads do something at once, each holding a lock meanwhile. The others go in the
/// order in which they came, so that none is overtaken again and again.
class Slots {
public:
    explicit Slots(int count)
        : m_free(count)
    {
    }

    void lock()
    {
        std::unique_lock lock(m_mutex);
        if (m_free > 0) {
            --m_free;
            return;
        }
        const std::future<void> turn = m_waiting.emplace().get_future();
        lock.unlock();
        turn.wait();
    }

    void unlock()
    {
        const std::lock_guard lock(m_mutex);
        if (m_waiting.empty()) {
            ++m_free;
            return;
        }
        m_waiting.front().set_value();
        m_waiting.pop();
    }

private:
    std::mutex m_mutex;
    std::queue<std::promise<void>> m_waiting;
    int m_free;
};

} // namespace service
