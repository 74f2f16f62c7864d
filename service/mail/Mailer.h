#pragma once

#include "service/Settings.h"

namespace service {

/// A plain-text mail. Only the text may hold what a user typed.
struct Mail {
    std::string to;
    std::string subject;
    std::string text;
};

/// Sends mail by SMTP, or writes it to the outbox folder when no server is set.
class Mailer {
public:
    explicit Mailer(const Settings& settings);

    /// Returns once the mail was taken, or false, after a line in the log, when it was not.
    bool send(const Mail& mail) const;

private:
    std::string compose(const Mail& mail) const;
    void submit(const std::string& recipient, std::string_view message) const;
    void writeToOutbox(std::string_view message) const;

    const Settings& m_settings;
};

} // namespace service
