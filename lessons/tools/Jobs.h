#pragma once

#include <QString>

#include <functional>

namespace Jobs {

/// Runs job(0) to job(count - 1) on CMAKE_BUILD_PARALLEL_LEVEL threads, or else on all cores, and prints the
/// progress of a long run. The first exception ends the run and is thrown on.
void run(const QString& title, qsizetype count, const std::function<void(qsizetype)>& job);

} // namespace Jobs
