#include "service/HttpServer.h"

#include "service/accounts/Photos.h"

#include <httplib.h>

namespace service {
namespace {

using Handled = httplib::Server::HandlerResponse;

constexpr size_t Threads = 128;
constexpr size_t MultipartAllowance = 16 << 10;

sigset_t endSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

Request toRequest(const httplib::Request& http)
{
    Request request{.method = http.method,
                    .path = http.path,
                    .cookies = http.get_header_value("Cookie"),
                    .address = http.remote_addr};
    if (http.method == "POST")
        request.variables = http.body;
    else if (const size_t mark = http.target.find('?'); mark != std::string::npos)
        request.variables = http.target.substr(mark + 1);
    if (http.has_file("Filedata"))
        request.upload = http.get_file_value("Filedata").content;
    return request;
}

void reply(const Response& response, httplib::Response& http)
{
    http.status = static_cast<int>(response.status);
    http.set_content(response.body, response.type);
    if (!response.cookie.empty())
        http.set_header("Set-Cookie", response.cookie);
}

/// Answers all that needs no body, and lets a body be read only if its size is known beforehand.
Handled answerFromHeaders(Service& service, const httplib::Request& request, httplib::Response& response)
{
    // The library has no switch for ranges or compression, and its Brotli takes far longer than the answer.
    auto& editable = const_cast<httplib::Request&>(request);
    editable.ranges.clear();
    editable.headers.erase("Accept-Encoding");

    if (request.method != "POST")
        reply(service.answer(toRequest(request)), response);
    else if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))
        reply({.status = Status::LengthRequired, .body = "State the length of the body."}, response);
    else if (request.has_header("Content-Encoding"))
        reply({.status = Status::UnsupportedType, .body = "The body must not be compressed."}, response);
    else
        return Handled::Unhandled;
    return Handled::Handled;
}

std::unique_ptr<httplib::Server> createServer(const Settings& settings)
{
    std::unique_ptr<httplib::Server> server =
        settings.servesTls()
            ? std::make_unique<httplib::SSLServer>(settings.certificate.c_str(), settings.key.c_str())
            : std::make_unique<httplib::Server>();
    if (!server->is_valid())
        throw std::runtime_error("cannot use the certificate " + settings.certificate + " with the key "
                                 + settings.key);

    server->new_task_queue = [] { return new httplib::ThreadPool(Threads); };
    // An open connection occupies a thread, and a classroom of idle tablets would occupy them all.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(LargestPhoto + MultipartAllowance);
    server->set_default_headers({
        {"Cache-Control", "no-store"},
        {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; "
                                    "form-action 'self'; frame-ancestors 'none'"},
        {"Referrer-Policy", "no-referrer"},
        {"X-Content-Type-Options", "nosniff"},
    });
    return server;
}

} // namespace

HttpServer::HttpServer(const Settings& settings)
    : m_server(createServer(settings))
{
    const sigset_t signals = endSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    // The library's own options would let a second service share the port unnoticed.
    const auto listener = std::make_shared<int>(-1);
    m_server->set_socket_options([listener](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });

    errno = 0;
    int port = settings.port;
    if (port == 0)
        port = m_server->bind_to_any_port(settings.listen);
    else if (!m_server->bind_to_port(settings.listen, port))
        port = -1;
    const int error = errno;

    const bool isIpv6 = settings.listen.find(':') != std::string::npos;
    const std::string host = isIpv6 ? "[" + settings.listen + "]" : settings.listen;
    if (port < 0) {
        throw std::runtime_error(
            "cannot listen on " + host + ":" + std::to_string(settings.port) + ": "
            + (*listener < 0 ? "Unknown address" : std::generic_category().message(error)));
    }

    // The library queues five connections; a sixth device would wait a second for its next try.
    listen(*listener, SOMAXCONN);
    m_address = (settings.servesTls() ? "https://" : "http://") + host + ":" + std::to_string(port);
}

HttpServer::~HttpServer() = default;

void HttpServer::serve(Service& service)
{
    m_server->set_pre_routing_handler(
        [&service](const httplib::Request& request, httplib::Response& response) {
            return answerFromHeaders(service, request, response);
        });
    m_server->Post(".*", [&service](const httplib::Request& request, httplib::Response& response) {
        reply(service.answer(toRequest(request)), response);
    });

    std::future<bool> served = std::async(std::launch::async, [this] {
        const bool wasStopped = m_server->listen_after_bind();
        // A service that no longer accepts anyone must end, so that it can be started again.
        if (!wasStopped)
            kill(getpid(), SIGTERM);
        return wasStopped;
    });
    const sigset_t signals = endSignals();
    int received = 0;
    sigwait(&signals, &received);

    // Stopping does nothing before the server runs, and may be asked for only once.
    while (!m_server->is_running()
           && served.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    m_server->stop();
    if (!served.get())
        throw std::runtime_error("connections could no longer be accepted");
}

} // namespace service
