#include "service/accounts/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace service {
namespace {

template <size_t Size>
std::string toHex(const std::array<unsigned char, Size>& bytes)
{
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

std::uint32_t randomNumber(std::uint32_t lowest, std::uint32_t highest)
{
    return lowest + randombytes_uniform(highest - lowest + 1);
}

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
}

std::string Passwords::hash(std::string_view password)
{
    const auto turn = waitForTurn();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str_alg(hash.data(), password.data(), password.size(),
                              crypto_pwhash_OPSLIMIT_INTERACTIVE, m_memory, crypto_pwhash_ALG_ARGON2ID13)
        != 0)
        throw std::runtime_error("not enough memory to hash a password");
    return hash.data();
}

bool Passwords::matches(const std::string& hash, std::string_view password)
{
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace service
