#pragma once

#include "service/Service.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace service {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

/// A connection that can be told to close at once, to make room for the connection of another client.
class Evictable {
public:
    virtual ~Evictable() = default;
    virtual void evict() = 0;
    /// Whether it is only waiting for its client to send more, so that nothing is lost by closing it.
    virtual bool isWaiting() const = 0;
};

/// What all connections share: where their requests go, and how many of them may be open. Each client has a
/// share of the connections and of the memory, so that no client, nor a few of them, can take it all.
struct Limits {
    Limits(const Settings& settings, size_t largestBody, std::optional<asio::ssl::context> tls)
        : settings(settings)
        , largestBody(largestBody)
        , tls(std::move(tls))
    {
    }

    /// Whether one more connection of that client may open; if so, it counts until release(). When all
    /// connections are taken, one of the client with the most is closed for a client with fewer.
    bool admit(const std::string& client);
    void release(const std::string& client);

    /// Makes the open connection one that admit() may close.
    void enlist(const std::string& client, const std::shared_ptr<Evictable>& connection);

    /// Counts more or fewer bytes of requests and answers of the client against the memory that they may
    /// take together, and against its share of it. More are refused when there is no room for them.
    bool hold(const std::string& client, std::int64_t change);

    /// The requests that have arrived whole and are not answered yet.
    int answersDue() const { return due; }

    const Settings& settings;
    const size_t largestBody;
    std::optional<asio::ssl::context> tls;
    Service* service = nullptr;
    asio::thread_pool* answering = nullptr;
    /// Answers the requests that hash a password, so that those wait apart from all others.
    asio::thread_pool* hashing = nullptr;
    std::atomic<int> hashesDue = 0;
    std::atomic<bool> isEnding = false;
    std::atomic<int> due = 0;

private:
    struct Share {
        int open = 0;
        std::int64_t held = 0;
        std::vector<std::weak_ptr<Evictable>> connections; ///< In the order in which they opened.
    };

    /// A waiting connection of the client with the most, if it has at least two more than `open`. Those
    /// looked at go to `looked`, so that none ends under the lock.
    std::shared_ptr<Evictable> waitingOfHeaviest(int open, std::vector<std::shared_ptr<Evictable>>& looked);

    std::mutex m_mutex;
    std::unordered_map<std::string, Share> m_shares;
    int m_open = 0;
    std::int64_t m_held = 0;
};

/// Reads the connection's requests, each whole within the time of the settings, has them answered and
/// writes the answers back. It ends by itself.
void serveConnection(tcp::socket socket, Limits& limits);

} // namespace service
