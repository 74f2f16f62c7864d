#pragma once

#include "service/store/Slots.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace service {

/// 128 random bits in hexadecimal.
std::string randomToken();

/// A random number from `lowest` to `highest` that cannot be foreseen.
std::int64_t randomNumber(std::int64_t lowest, std::int64_t highest);

/// The form in which a token is stored, so that a copy of the database lets nobody in.
std::string tokenHash(std::string_view token);

/// Hashes and checks passwords with Argon2id.
class Passwords {
public:
    explicit Passwords(size_t memory);

    std::string hash(std::string_view password);

    /// Whether the password is the one of the hash. Without a hash it takes just as long, so that the time
    /// of an answer tells nobody whether an account exists.
    bool matches(const std::optional<std::string>& hash, std::string_view password);

    /// Lets the passwords of one user name be checked one at a time, however many guesses arrive at once.
    [[nodiscard]] std::unique_lock<std::mutex> turnOf(std::string_view username);

private:
    /// A hash takes much memory, so only a few are worked out at once.
    static constexpr int HashesAtOnce = 4;
    /// Two user names may share a turn, which only makes one of them wait.
    static constexpr size_t Turns = 64;

    const size_t m_memory;
    Slots m_slots{HashesAtOnce};
    std::array<std::mutex, Turns> m_turns;
    std::string m_decoy; ///< The hash of a password that nobody knows.
};

} // namespace service
