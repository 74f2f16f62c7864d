#pragma once

#include "service/Settings.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace service {

/// A plain-text mail. Only the text may hold what a user typed.
struct Mail {
    std::string to;
    std::string subject;
    std::string text;
    std::chrono::seconds lifetime{}; ///< How long the link in it works; zero for a mail without one.
};

/// Sends mail by SMTP, or writes it to the outbox folder when no server is set.
class Mailer {
public:
    explicit Mailer(const Settings& settings);

    /// Returns once the mail was taken, or false, after a line in the log, when it was not.
    bool send(const Mail& mail);

    /// Hands the mail to a thread of its own and returns at once. A mail that the server does not take
    /// waits and is tried again, less often each time, until it is taken or no longer worth sending. When
    /// too many wait, the oldest is dropped.
    void deliver(const Mail& mail);

private:
    using Clock = std::chrono::steady_clock;

    struct Waiting {
        std::string to;
        std::string subject;
        std::string message;
        Clock::time_point queued;
        Clock::time_point nextTry;
        Clock::time_point givenUp;
        std::chrono::seconds pause; ///< Before the last try; zero before the first.
    };

    /// Sends or writes a composed message, or throws.
    void submit(const std::string& recipient, std::string_view message) const;
    std::string compose(const Mail& mail) const;
    void writeToOutbox(std::string_view message, std::chrono::seconds lifetime) const;
    void deleteExpiredFromOutbox() const;
    /// Adds a mail to those that wait, with the lock held, and drops the oldest when too many do.
    void queue(Waiting mail);
    void retry(const std::stop_token& stop);

    const Settings& m_settings;
    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::vector<Waiting> m_waiting;
    /// Of all mails ever queued, so that a new one is seen even where an old one made room for it.
    size_t m_queuedCount = 0;
    std::jthread m_retrier; ///< Last, so that it ends before the rest.
};

} // namespace service
