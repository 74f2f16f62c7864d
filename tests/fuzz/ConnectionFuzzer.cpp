// Sends each input as all that a client sends on one connection to the service's HTTP layer, on a loopback
// port, then closes the sending side and reads what comes back until the service closes the connection too.
// The service holds one teacher, signed in with the cookie phonics_session=t.
//
// No input may end the process, make the service fail inside (500), get back anything but whole HTTP
// answers, or keep the connection open once its client has finished; and after each input the service still
// answers another client.

#include "service/Log.h"
#include "service/Service.h"
#include "service/accounts/Photos.h"
#include "service/accounts/Secrets.h"
#include "service/http/Connections.h"
#include "service/store/Connection.h"
#include "tests/fuzz/Unthrottled.h"

#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <limits>
#include <thread>

using namespace service;

namespace {

void require(bool condition, const std::string& rule)
{
    if (!condition) {
        logLine("broken rule: " + rule);
        std::abort();
    }
}

/// The statuses of the answers in what came back, or nothing when it is not a row of whole answers.
std::optional<std::vector<int>> statusesOf(std::string_view answers)
{
    constexpr std::string_view Start = "HTTP/1.1 ";
    constexpr std::string_view Length = "\r\nContent-Length: ";
    std::vector<int> statuses;
    while (!answers.empty()) {
        const size_t end = answers.find("\r\n\r\n");
        if (!answers.starts_with(Start) || end == std::string_view::npos)
            return std::nullopt;
        const std::string_view header = answers.substr(0, end + 2);
        const size_t length = header.find(Length);
        size_t bodySize = 0;
        int status = 0;
        std::from_chars(header.data() + Start.size(), header.data() + Start.size() + 3, status);
        if (length == std::string_view::npos)
            return std::nullopt;
        const char* digits = header.data() + length + Length.size();
        std::from_chars(digits, header.data() + header.size(), bodySize);
        if (answers.size() < end + 4 + bodySize)
            return std::nullopt;
        statuses.push_back(status);
        answers.remove_prefix(end + 4 + bodySize);
    }
    return statuses;
}

class Host {
public:
    Host()
    {
        Connection db(m_settings.dataDir / "service.sqlite");
        db.script("INSERT INTO accounts (id, email, password_hash, name, teacher_code, verified) "
                  "VALUES (1, 't@x', '', 'Ann', 'ann', 1)");
        db.run("INSERT INTO tokens VALUES (?, 1, 'sign-in', 'd', 0, unixepoch() + 86400)", tokenHash("t"));
        m_limits.service = &m_service;
        m_limits.answering = &m_answering;
        m_limits.hashing = &m_hashing;

        m_acceptor.open(tcp::v4());
        m_acceptor.bind({asio::ip::address_v4::loopback(), 0});
        m_acceptor.listen();
        accept();
        for (int i = 0; i < SocketThreads; ++i)
            m_threads.emplace_back([this] { m_sockets.run(); });
    }

    ~Host()
    {
        m_sockets.stop();
        m_threads.clear();
        m_answering.join();
        m_hashing.join();
        std::filesystem::remove_all(m_settings.dataDir);
    }

    /// Sends the bytes on a connection of their own and returns all that came back.
    std::string exchange(std::string_view bytes)
    {
        constexpr int MostMs = 20'000;
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(m_acceptor.local_endpoint().port()),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        require(connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
                    || errno == EINPROGRESS,
                "the port takes connections");

        std::string answers;
        bool isSending = true;
        const auto finishSending = [&] {
            isSending = false;
            shutdown(client, SHUT_WR);
        };
        for (;;) {
            pollfd ready{.fd = client, .events = static_cast<short>(POLLIN | (isSending ? POLLOUT : 0))};
            // The fuzzing engine's timer interrupts a wait now and then, which is no end of the connection.
            int readyCount = 0;
            do
                readyCount = poll(&ready, 1, MostMs);
            while (readyCount < 0 && errno == EINTR);
            require(readyCount == 1, "the connection ends once its client has finished ("
                                         + std::to_string(bytes.size())
                                         + " bytes unsent, answered: " + answers.substr(0, 300) + ")");
            if (isSending && (ready.revents & POLLOUT)) {
                const ssize_t sent = send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL);
                if (sent < 0 && errno != EAGAIN && errno != EINTR)
                    finishSending();
                bytes.remove_prefix(std::max<ssize_t>(sent, 0));
                if (bytes.empty() && isSending)
                    finishSending();
            }
            if (ready.revents & (POLLIN | POLLHUP | POLLERR)) {
                std::array<char, 1 << 16> buffer{};
                const ssize_t received = recv(client, buffer.data(), buffer.size(), 0);
                if (received == 0 || (received < 0 && errno != EAGAIN && errno != EINTR))
                    break;
                answers.append(buffer.data(), std::max<ssize_t>(received, 0));
            }
        }
        close(client);
        return answers;
    }

private:
    static constexpr int SocketThreads = 2;
    static constexpr int AnswerThreads = 8;
    static constexpr int HashingThreads = 2;
    static constexpr size_t MultipartAllowance = 16 << 10;

    void accept()
    {
        m_acceptor.async_accept(asio::make_strand(m_sockets),
                                [this](boost::system::error_code error, tcp::socket socket) {
                                    // A client that gave up before it was taken is no reason to stop.
                                    if (error == asio::error::operation_aborted)
                                        return;
                                    if (!error)
                                        serveConnection(std::move(socket), m_limits);
                                    accept();
                                });
    }

    static Settings settings()
    {
        Settings settings = fuzzing::unthrottled("phonics-connection-fuzz");
        settings.publicUrl = "http://127.0.0.1";
        settings.connections = 64;
        settings.connectionsPerAddress = 32;
        settings.requestSeconds = 5;
        settings.headerSeconds = 2;
        settings.requestMib = 64;
        settings.requestMibPerAddress = 16;
        return settings;
    }

    const Settings m_settings = settings();
    Service m_service{m_settings};
    Limits m_limits{m_settings, LargestPhoto + MultipartAllowance, std::nullopt};
    asio::thread_pool m_answering{AnswerThreads};
    asio::thread_pool m_hashing{HashingThreads};
    asio::io_context m_sockets{SocketThreads};
    tcp::acceptor m_acceptor{m_sockets};
    std::vector<std::jthread> m_threads;
};

std::unique_ptr<Host> host;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    constexpr std::string_view Banners = "GET /advertisement_banner/advertisement.asp HTTP/1.1\r\n\r\n";
    if (!host)
        host = std::make_unique<Host>();
    const std::optional<std::vector<int>> statuses =
        statusesOf(host->exchange({reinterpret_cast<const char*>(data), size}));
    require(statuses.has_value(), "only whole HTTP answers come back");
    for (const int status : *statuses)
        require(status >= 200 && status != 500 && status < 600, "no request fails inside the service");
    require(statusesOf(host->exchange(Banners)) == std::vector<int>{200}, "another client is still answered");
    return 0;
}

extern "C" void phonicsFuzzerEnd()
{
    host.reset();
}
