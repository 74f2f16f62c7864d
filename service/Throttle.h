#pragma once

#include "service/Settings.h"

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace service {

/// Counts what a client did wrong, per key, and refuses the key once it has done too much. Each key may
/// spend its whole allowance at once, then earns it back evenly over an hour.
class Throttle {
public:
    using Clock = std::chrono::steady_clock;

    explicit Throttle(int perHour);

    /// Whether the key has something left to spend.
    bool allows(const std::string& key, Clock::time_point now = Clock::now());

    /// Spends one for the key.
    void count(const std::string& key, Clock::time_point now = Clock::now());

    /// Spends one for the key if it has one left, in one step, so that requests at once cannot overshoot.
    bool spend(const std::string& key, Clock::time_point now = Clock::now());

    /// Gives back one that was spent.
    void refund(const std::string& key);

    /// Gives the key its whole allowance back.
    void forget(const std::string& key);

private:
    /// Keys are forgotten once they are even again, and the least spent ones when there are too many.
    static constexpr size_t MostKeys = 100'000;

    struct Spent {
        double amount = 0;
        Clock::time_point since;
    };

    double spentBy(const Spent& spent, Clock::time_point now) const;
    void makeRoom(Clock::time_point now);

    const double m_perHour;
    std::mutex m_mutex;
    std::unordered_map<std::string, Spent> m_spent;
};

/// What each client may get wrong, in the amounts of the settings.
struct Throttles {
    explicit Throttles(const Settings& settings);

    Throttle classGuessesByAccount;
    Throttle classGuessesByAddress;
    Throttle passwordGuesses; ///< By user name and address together.
    Throttle passwordGuessesByAddress;
    Throttle registrations;
    Throttle messages;
    Throttle launches;
    Throttle linkRequests; ///< Password resets and verification mails asked for, found or not.
    Throttle guestRows;
    Throttle statuses; ///< By teacher.
};

/// The part of a client's address that stands for one client: all of an IPv4 address, or the network of an
/// IPv6 one, which a single home is given whole.
std::string clientOf(const std::string& address);

} // namespace service
