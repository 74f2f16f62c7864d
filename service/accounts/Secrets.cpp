/*
 * Makes and hashes the secrets of the service with libsodium. Tokens are random and get a fast
 * hash that can be looked up, while passwords get a slow, salted one that can only be verified. A
 * Passwords object must exist before the rest is used, because its constructor starts the library.
 */
#include "service/accounts/Secrets.h"

#include <sodium.h>

#include <functional>
#include <stdexcept>

namespace service {
namespace {

template <size_t Size>
std::string toHex(const std::array<unsigned char, Size>& bytes)
{
    // Two digits for each byte and one place for the closing zero that sodium_bin2hex writes.
    std::array<char, 2 * Size + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
}

} // namespace

std::string randomToken()
{
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    return toHex(bytes);
}

std::int64_t randomNumber(std::int64_t lowest, std::int64_t highest)
{
    // Both ends count, so 1000 to 9999 gives 9000 numbers. The lowest must not be above the
    // highest.
    const auto count = static_cast<std::uint64_t>(highest - lowest) + 1;
    // Draws beyond the last whole multiple of the count would make the low numbers likelier.
    const std::uint64_t end = count == 0 ? 0 : UINT64_MAX - UINT64_MAX % count;
    std::uint64_t drawn = 0;
    do
        randombytes_buf(&drawn, sizeof drawn);
    while (end != 0 && drawn >= end);
    // With 9000 numbers from 1000, a draw of 12345 leaves 3345 and gives 4345.
    return lowest + static_cast<std::int64_t>(count == 0 ? drawn : drawn % count);
}

// Has no salt, so a token hashes to the same 64 digits each time and its row can be found by them.
std::string tokenHash(std::string_view token)
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return toHex(hash);
}

Passwords::Passwords(size_t memory)
    : m_memory(memory)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be started");
    // Comes after sodium_init, which both calls need, and uses the same memory setting as real
    // hashes, so that checking against it costs as much.
    m_decoy = hash(randomToken());
}

std::string Passwords::hash(std::string_view password)
{
    const std::lock_guard turn(m_slots);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, m_memory, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash.data();
}

bool Passwords::matches(const std::optional<std::string>& hash, std::string_view password)
{
    const std::lock_guard turn(m_slots);
    const bool isRight =
        crypto_pwhash_str_verify(hash.value_or(m_decoy).c_str(), password.data(), password.size()) == 0;
    // Without a stored hash the answer is false, even if the password fitted the decoy.
    return isRight && hash;
}

std::unique_lock<std::mutex> Passwords::turnOf(std::string_view username)
{
    // The caller keeps the lock for as long as the check lasts. Taking two turns in one thread
    // could block for good, since two names may share a mutex.
    return std::unique_lock(m_turns[std::hash<std::string_view>()(username) % Turns]);
}

} // namespace service
