#pragma once

#include "service/Service.h"

namespace service {

/// The port on which a Service is reached, by HTTP or HTTPS. Connections are served by a few threads that
/// wait for none of them, so clients that send slowly hold up nobody; requests are answered by a pool of
/// others, once they have arrived whole.
class HttpServer {
public:
    /// Takes the port, or throws. Create it before any thread, so that they all leave the signals to serve().
    explicit HttpServer(const Settings& settings);
    ~HttpServer();

    /// Such as "http://127.0.0.1:8471".
    const std::string& address() const { return m_address; }

    /// Serves until SIGTERM or SIGINT, then finishes the requests that are under way.
    void serve(Service& service);

private:
    struct Port;

    std::unique_ptr<Port> m_port;
    std::string m_address;
};

} // namespace service
