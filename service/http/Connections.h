#pragma once

#include "service/Service.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace service {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

/// What all connections share: where their requests go, and how many of them may be open.
struct Limits {
    Limits(const Settings& settings, size_t largestBody, std::optional<asio::ssl::context> tls)
        : settings(settings)
        , largestBody(largestBody)
        , tls(std::move(tls))
    {
    }

    /// Whether one more connection of that client may open; if so, it counts until release().
    bool admit(const std::string& client);
    void release(const std::string& client);

    /// Counts more or fewer bytes of requests against the memory that they may take together. More are
    /// refused when there is no room for them.
    bool hold(std::int64_t change);

    /// The requests that have arrived whole and are not answered yet.
    int answersDue() const { return due; }

    const Settings& settings;
    const size_t largestBody;
    std::optional<asio::ssl::context> tls;
    Service* service = nullptr;
    asio::thread_pool* answering = nullptr;
    std::atomic<bool> isEnding = false;
    std::atomic<int> due = 0;

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_openByClient;
    int m_open = 0;
    std::atomic<std::int64_t> m_held = 0;
};

/// Reads the connection's requests, each whole within the time of the settings, has them answered and
/// writes the answers back. It ends by itself.
void serveConnection(tcp::socket socket, Limits& limits);

} // namespace service
