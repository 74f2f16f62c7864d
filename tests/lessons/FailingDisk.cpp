/*
 * Counts the calls that change files and lets the chosen fault strike once the allowance is used
 * up. The fault is set only in the forked child, so in the parent these replacements pass straight
 * through to the kernel.
 */
#include "tests/lessons/FailingDisk.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace FailingDisk;

namespace {

std::optional<Fault> activeFault;
int changesLeft = 0;

template <typename... Arguments>
long change(bool needsRoom, long call, Arguments... arguments)
{
    // With two changes allowed, the third call brings the counter to -1. It stays negative, so
    // later calls are struck too.
    if (activeFault && --changesLeft < 0) {
        if (activeFault == Fault::Killed)
            std::raise(SIGKILL);
        // A full disk still allows deleting and renaming.
        if (needsRoom) {
            errno = ENOSPC;
            return -1;
        }
    }
    return syscall(call, arguments...);
}

} // namespace

extern "C" {

ssize_t write(int file, const void* bytes, size_t size)
{
    return change(true, SYS_write, file, bytes, size);
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset)
{
    return change(true, SYS_pwrite64, file, bytes, size, offset);
}

int fsync(int file)
{
    return int(change(true, SYS_fsync, file));
}

int unlink(const char* path) noexcept
{
    return int(change(false, SYS_unlinkat, AT_FDCWD, path, 0));
}

int rename(const char* from, const char* to) noexcept
{
    return int(change(false, SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
}

Outcome FailingDisk::run(Fault fault, int changes, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        activeFault = fault;
        changesLeft = changes;
        try {
            work();
        } catch (const std::exception&) {
            // _exit() skips the exit handlers and static destructors that the child inherited from
            // the test.
            _exit(int(Outcome::Threw));
        }
        _exit(int(changesLeft < 0 ? Outcome::SucceededAnyway : Outcome::Untroubled));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit code.
    return WIFEXITED(status) ? Outcome(WEXITSTATUS(status)) : Outcome::Killed;
}
