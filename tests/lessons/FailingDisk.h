#pragma once

#include <functional>

/// Runs work in a child process whose disk gives out, by replacing the C library's calls that change files.
namespace FailingDisk {

enum class Fault { Killed, DiskFull };
enum class Outcome { Untroubled, SucceededAnyway, Threw, Killed };

/// Lets that many changes through. The process is killed at the next, or all writes fail from there on.
Outcome run(Fault fault, int changes, const std::function<void()>& work);

} // namespace FailingDisk
