#pragma once

#include "service/store/Slots.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace service {

/// 128 random bits in hexadecimal.
std::string randomToken();

/// A random number from `lowest` to `highest` that cannot be foreseen.
std::uint32_t randomNumber(std::uint32_t lowest, std::uint32_t highest);

/// The form in which a token is stored, so that a copy of the database lets nobody in.
std::string tokenHash(std::string_view token);

/// Hashes and checks passwords with Argon2id.
class Passwords {
public:
    explicit Passwords(size_t memory);

    std::string hash(std::string_view password);

    /// A hash takes much memory, so only a few are worked out at once. matches() needs a turn to be held.
    [[nodiscard]] std::unique_lock<Slots> waitForTurn() { return std::unique_lock(m_slots); }
    static bool matches(const std::string& hash, std::string_view password);

private:
    static constexpr int HashesAtOnce = 4;

    const size_t m_memory;
    Slots m_slots{HashesAtOnce};
};

} // namespace service
