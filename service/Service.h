#pragma once

#include "service/Call.h"

namespace service {

/// Answers the app's requests from one data directory, on any number of threads at once.
class Service {
public:
    /// Opens the data directory, or creates it; throws when it cannot.
    explicit Service(Settings settings);

    Response answer(const Request& request);

    /// Whether the request waits for a password hash, which takes much memory and a good part of a second.
    bool hashesPassword(const Request& request) const;

    /// Only a signed-in user uploads anything larger, so the body of another is not even read.
    static constexpr size_t LargestBodyOfAnybody = 64 << 10;

    /// Whether the cookies of a request, of which only the header has come, let its body be read, when it
    /// is larger than LargestBodyOfAnybody.
    bool takesLargeBody(std::string_view cookies);

private:
    Response dispatch(const Request& request);

    const Settings m_settings;
    Passwords m_passwords;
    Mailer m_mailer;
    Throttles m_throttles;
    Database m_database;
};

} // namespace service
