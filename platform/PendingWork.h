#pragma once

#include <QtGlobal>

#include <atomic>

/// Held by every request and load until its outcome has been delivered, so that one can tell when the
/// platform has come to rest.
class PendingWork {
public:
    PendingWork() { ++s_count; }
    PendingWork(const PendingWork&) { ++s_count; }
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --s_count; }

    static int count() { return s_count; }

private:
    static inline std::atomic<int> s_count = 0;
};
