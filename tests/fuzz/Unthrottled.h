#pragma once

#include "service/Settings.h"

#include <unistd.h>

#include <filesystem>
#include <limits>
#include <string>

namespace fuzzing {

/// Enough for a password hash to work, and little enough for thousands of inputs a second.
inline constexpr size_t LeastPasswordMemory = 8192;

/// The settings of a service that keeps its data in a folder of its own and throttles nothing, so that every
/// input reaches what lies behind the limits of an hour, which would soon shut all others out.
inline service::Settings unthrottled(const std::string& folder)
{
    constexpr int Unlimited = std::numeric_limits<int>::max();
    service::Settings settings{.dataDir = std::filesystem::temp_directory_path()
                                          / (folder + '-' + std::to_string(getpid())),
                               .passwordMemory = LeastPasswordMemory};
    for (int* limit :
         {&settings.classGuessesPerAccount, &settings.classGuessesPerAddress,
          &settings.passwordGuessesPerAccount, &settings.passwordGuessesPerAddress,
          &settings.registrationsPerAddress, &settings.messagesPerAddress, &settings.launchesPerAddress,
          &settings.guestRowsPerAddress, &settings.statusesPerAccount, &settings.linkRequestsPerAddress})
        *limit = Unlimited;
    return settings;
}

} // namespace fuzzing
