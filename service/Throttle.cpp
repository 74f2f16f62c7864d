/*
 * Limits how often a key may do something, using a count that drains evenly with time. No timer
 * runs: an entry holds an amount and the moment it was true, and spentBy works out what is left of
 * it now. The public methods of Throttle take the mutex and the private ones expect it to be held,
 * so a private one that locked it again would deadlock. clientOf turns an address into a key.
 */
#include "service/Throttle.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <vector>

namespace service {

Throttle::Throttle(int perHour)
    : m_perHour(perHour)
{
}

// Spends nothing, so calls at the same time may all be let through before one is counted. With 10
// per hour, a key at 9 may go on, and one at 9.5 must wait three minutes.
bool Throttle::allows(const std::string& key, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_spent.find(key);
    return found == m_spent.end() || spentBy(found->second, now) + 1 <= m_perHour;
}

// Counts without asking, so the amount can rise above the allowance and the wait grows with it.
void Throttle::count(const std::string& key, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    if (m_spent.size() >= MostKeys && !m_spent.contains(key))
        makeRoom(now);
    // Taken only after makeRoom, whose erasing could leave the reference dangling. A new key
    // starts at 0.
    Spent& spent = m_spent[key];
    spent = {.amount = spentBy(spent, now) + 1, .since = now};
}

bool Throttle::spend(const std::string& key, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    // A refused try leaves the entry as it was, so trying again does not lengthen the wait.
    if (const auto found = m_spent.find(key);
        found != m_spent.end() && spentBy(found->second, now) + 1 > m_perHour)
        return false;
    if (m_spent.size() >= MostKeys && !m_spent.contains(key))
        makeRoom(now);
    Spent& spent = m_spent[key];
    spent = {.amount = spentBy(spent, now) + 1, .since = now};
    return true;
}

void Throttle::refund(const std::string& key)
{
    const std::lock_guard lock(m_mutex);
    // A key already forgotten has nothing to give back, and the amount never falls below 0.
    if (const auto found = m_spent.find(key); found != m_spent.end())
        found->second.amount = std::max(0.0, found->second.amount - 1);
}

void Throttle::forget(const std::string& key)
{
    const std::lock_guard lock(m_mutex);
    m_spent.erase(key);
}

// With 30 per hour, an amount of 12 is down to 9 after six minutes, a tenth of an hour.
double Throttle::spentBy(const Spent& spent, Clock::time_point now) const
{
    const std::chrono::duration<double, std::ratio<3600>> passed = now - spent.since;
    return std::max(0.0, spent.amount - passed.count() * m_perHour);
}

void Throttle::makeRoom(Clock::time_point now)
{
    // Comparing with exactly 0 works because spentBy cuts off at 0.
    std::erase_if(m_spent, [&](const auto& entry) { return spentBy(entry.second, now) == 0; });
    if (m_spent.size() < MostKeys)
        return;
    // Somebody with this many addresses is not slowed down by any of them; those who spent least lose least.
    // Half of the keys go, however many spent the same, so that the next scan is as many new keys away.
    std::vector<std::pair<double, std::string>> amounts;
    amounts.reserve(m_spent.size());
    for (const auto& [key, spent] : m_spent)
        amounts.emplace_back(spentBy(spent, now), key);
    const auto middle = amounts.begin() + std::ssize(amounts) / 2;
    // Puts the lighter half in front without sorting everything: of 100,000 keys, 50,000 go.
    std::ranges::nth_element(amounts, middle, {}, &std::pair<double, std::string>::first);
    for (auto lighter = amounts.begin(); lighter != middle; ++lighter)
        m_spent.erase(lighter->second);
}

Throttles::Throttles(const Settings& settings)
    : classGuessesByAccount(settings.classGuessesPerAccount)
    , classGuessesByAddress(settings.classGuessesPerAddress)
    , passwordGuesses(settings.passwordGuessesPerAccount)
    , passwordGuessesByAddress(settings.passwordGuessesPerAddress)
    , registrations(settings.registrationsPerAddress)
    , messages(settings.messagesPerAddress)
    , launches(settings.launchesPerAddress)
    , linkRequests(settings.linkRequestsPerAddress)
    , guestRows(settings.guestRowsPerAddress)
    , statuses(settings.statusesPerAccount)
{
}

std::string clientOf(const std::string& address)
{
    constexpr size_t NetworkBytes = 8;
    std::array<unsigned char, 16> bytes{};
    // Anything that is not IPv6 text, such as an IPv4 address, is its own key.
    if (inet_pton(AF_INET6, address.c_str(), bytes.data()) != 1)
        return address;
    const bool isMappedIpv4 = std::all_of(bytes.begin(), bytes.begin() + 10, [](auto b) { return b == 0; })
                              && bytes[10] == 0xFF && bytes[11] == 0xFF;
    // "::ffff:" before an IPv4 address is dropped, so the client has one key however it connects.
    if (isMappedIpv4) {
        std::array<char, INET_ADDRSTRLEN> text{};
        return inet_ntop(AF_INET, bytes.data() + 12, text.data(), text.size());
    }
    // Clearing the last 8 bytes turns a:b:c:d:e:f:1:2 into "a:b:c:d::/64".
    std::fill(bytes.begin() + NetworkBytes, bytes.end(), 0);
    std::array<char, INET6_ADDRSTRLEN> text{};
    return std::string(inet_ntop(AF_INET6, bytes.data(), text.data(), text.size())) + "/64";
}

} // namespace service
