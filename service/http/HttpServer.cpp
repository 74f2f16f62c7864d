#include "service/http/HttpServer.h"

#include "service/Log.h"
#include "service/accounts/Photos.h"
#include "service/http/Connections.h"

#include <boost/asio/strand.hpp>

#include <sys/resource.h>

#include <csignal>

namespace service {
namespace {

/// The threads that wait for sockets, and those that answer: requests may wait for a password or a disk.
constexpr int SocketThreads = 4;
constexpr int AnswerThreads = 128;
/// Those that answer sign-ins: a few hash at once, and others wait for the turn of their user name.
constexpr int HashingThreads = 8;

sigset_t endSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

/// Each connection takes a file descriptor, and the usual limit of 1,024 would be reached long before the
/// connection limits.
void allowManyFiles()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

std::optional<asio::ssl::context> tlsFor(const Settings& settings)
{
    if (!settings.servesTls())
        return std::nullopt;
    std::optional<asio::ssl::context> tls(std::in_place, asio::ssl::context::tls_server);
    boost::system::error_code error;
    tls->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2
                     | asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1
                     | asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
    tls->use_certificate_chain_file(settings.certificate, error);
    if (!error)
        tls->use_private_key_file(settings.key, asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls->native_handle()) != 1)
        throw std::runtime_error("cannot use the certificate " + settings.certificate + " with the key "
                                 + settings.key);
    return tls;
}

} // namespace

struct HttpServer::Port {
    explicit Port(const Settings& settings)
        : limits(settings, LargestPhoto + MultipartAllowance, tlsFor(settings))
    {
    }

    void accept()
    {
        acceptor.async_accept(asio::make_strand(sockets),
                              [this](boost::system::error_code error, tcp::socket socket) {
                                  if (error == asio::error::operation_aborted)
                                      return;
                                  if (error) {
                                      // Out of file descriptors, most likely: try again once some have been
                                      // closed.
                                      retry.expires_after(std::chrono::milliseconds(RetryMs));
                                      retry.async_wait([this](boost::system::error_code waited) {
                                          if (!waited)
                                              accept();
                                      });
                                      return;
                                  }
                                  // The next connection is taken whatever became of this one.
                                  accept();
                                  try {
                                      serveConnection(std::move(socket), limits);
                                  } catch (const std::exception& failure) {
                                      logLine(std::string("a connection failed: ") + failure.what());
                                  }
                              });
    }

    static constexpr size_t MultipartAllowance = 16 << 10;
    static constexpr int RetryMs = 50;

    Limits limits;
    asio::io_context sockets{SocketThreads};
    tcp::acceptor acceptor{sockets};
    asio::steady_timer retry{sockets};
};

HttpServer::HttpServer(const Settings& settings)
{
    const sigset_t signals = endSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    allowManyFiles();
    m_port = std::make_unique<Port>(settings);

    const bool isIpv6 = settings.listen.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + settings.listen + "]" : settings.listen;
    const auto refuse = [&](const std::string& reason) {
        return std::runtime_error("cannot listen on " + host + ":" + std::to_string(settings.port) + ": "
                                  + reason);
    };
    boost::system::error_code error;
    // A name such as "localhost" stands for its first address.
    const auto found =
        tcp::resolver(m_port->sockets)
            .resolve(settings.listen, std::to_string(settings.port), tcp::resolver::passive, error);
    if (error || found.empty())
        throw refuse("Unknown address");

    tcp::acceptor& acceptor = m_port->acceptor;
    const tcp::endpoint endpoint = found.begin()->endpoint();
    // Without the option a restarted service would wait minutes for the port of its last connections.
    if (!acceptor.open(endpoint.protocol(), error))
        acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error)
        acceptor.bind(endpoint, error);
    if (!error)
        acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error)
        throw refuse(std::generic_category().message(error.value()));

    m_address = (settings.servesTls() ? "https://" : "http://") + host + ":"
                + std::to_string(acceptor.local_endpoint().port());
}

HttpServer::~HttpServer() = default;

void HttpServer::serve(Service& service)
{
    asio::thread_pool answering(AnswerThreads);
    asio::thread_pool hashing(HashingThreads);
    m_port->limits.service = &service;
    m_port->limits.answering = &answering;
    m_port->limits.hashing = &hashing;
    m_port->accept();

    std::vector<std::jthread> threads;
    threads.reserve(SocketThreads);
    for (int i = 0; i < SocketThreads; ++i)
        threads.emplace_back([this] {
            // A fault in the handler of one connection ends that connection alone, never the others.
            for (;;) {
                try {
                    m_port->sockets.run();
                    return;
                } catch (const std::exception& error) {
                    logLine(std::string("a connection failed: ") + error.what());
                }
            }
        });

    const sigset_t signals = endSignals();
    int received = 0;
    sigwait(&signals, &received);

    // No new connections; the requests that arrived are answered, and no connection waits for another.
    asio::post(m_port->sockets, [this] { m_port->acceptor.close(); });
    m_port->limits.isEnding = true;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(m_port->limits.settings.requestSeconds);
    while (m_port->limits.answersDue() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(Port::RetryMs));
    m_port->sockets.stop();
    threads.clear();
    answering.join();
    hashing.join();
}

} // namespace service
