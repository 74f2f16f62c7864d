#include "service/http/Connections.h"

#include "service/Throttle.h"
#include "service/http/Multipart.h"

#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>

namespace service {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using boost::system::error_code;

/// How long a finished connection waits for the rest of what its client still sends, so that the client
/// reads the answer instead of a reset.
constexpr std::chrono::seconds Lingering(2);

constexpr std::pair<const char*, const char*> DefaultHeaders[] = {
    {"Cache-Control", "no-store"},
    {"Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; "
                                "form-action 'self'; frame-ancestors 'none'"},
    {"Referrer-Policy", "no-referrer"},
    {"X-Content-Type-Options", "nosniff"},
};

std::string_view view(beast::string_view text)
{
    return {text.data(), text.size()};
}

Response layerAnswer(http::status status, std::string reason)
{
    return {.status = static_cast<Status>(status), .body = std::move(reason)};
}

/// Follows the lines of a request's header as they arrive, so that a request line, a field or a number of
/// fields beyond the settings is refused before the parser holds them, and long before it could not.
class HeaderLines {
public:
    explicit HeaderLines(const Settings& settings)
        : m_longestRequestLine(static_cast<size_t>(settings.headerKib) << 10)
        , m_mostFieldBytes(static_cast<size_t>(settings.headerFieldsKib) << 10)
        , m_mostFields(settings.headerFields)
    {
    }

    /// Reads more of the header; false once it has gone beyond a limit. What follows its end is not read.
    bool add(std::string_view bytes)
    {
        for (const char c : bytes) {
            if (m_isDone)
                return true;
            if (c != '\n') {
                ++m_line;
            } else if (m_isRequestLine) {
                m_isRequestLine = false;
                m_line = 0;
            } else if (m_line <= 1) {
                m_isDone = true;
            } else {
                ++m_fields;
                m_fieldBytes += m_line + 1;
                m_line = 0;
            }
            const bool isTooLong =
                m_isRequestLine ? m_line > m_longestRequestLine : m_fieldBytes + m_line > m_mostFieldBytes;
            if (isTooLong || m_fields > m_mostFields)
                return false;
        }
        return true;
    }

private:
    const size_t m_longestRequestLine;
    const size_t m_mostFieldBytes;
    const int m_mostFields;
    bool m_isRequestLine = true;
    bool m_isDone = false;
    size_t m_line = 0;       ///< The bytes of the line so far.
    size_t m_fieldBytes = 0; ///< Of the fields before it, with their line ends.
    int m_fields = 0;
};

/// A body held in a string that grows with what has come, never with the length that the request states.
struct ArrivedBody {
    using value_type = std::string;

    class reader {
    public:
        template <bool IsRequest, typename Fields>
        reader(http::header<IsRequest, Fields>& /*header*/, value_type& body)
            : m_body(body)
        {
        }

        void init(const boost::optional<std::uint64_t>& /*length*/, error_code& error) { error = {}; }

        template <typename Buffers>
        size_t put(const Buffers& buffers, error_code& error)
        {
            const size_t size = asio::buffer_size(buffers);
            const size_t end = m_body.size();
            m_body.resize(end + size);
            error = {};
            return asio::buffer_copy(asio::buffer(m_body.data() + end, size), buffers);
        }

        void finish(error_code& error) { error = {}; }

    private:
        value_type& m_body;
    };
};

template <typename Stream>
class HttpConnection : public Evictable, public std::enable_shared_from_this<HttpConnection<Stream>> {
public:
    static constexpr bool IsTls = !std::is_same_v<Stream, beast::tcp_stream>;

    template <typename... Arguments>
    HttpConnection(Limits& limits, std::string address, Arguments&&... stream)
        : m_limits(limits)
        , m_address(std::move(address))
        , m_client(clientOf(m_address))
        , m_stream(std::forward<Arguments>(stream)...)
    {
    }

    ~HttpConnection()
    {
        m_limits.hold(m_client, -static_cast<std::int64_t>(m_held));
        m_limits.release(m_client);
    }

    void evict() override
    {
        asio::post(m_stream.get_executor(),
                   [self = this->shared_from_this()] { beast::get_lowest_layer(self->m_stream).close(); });
    }

    bool isWaiting() const override { return m_isWaiting; }

    void start()
    {
        if constexpr (IsTls) {
            expireAfter(requestTime());
            m_stream.async_handshake(asio::ssl::stream_base::server,
                                     [self = this->shared_from_this()](error_code error) {
                                         if (!error)
                                             self->readHeader();
                                     });
        } else {
            readHeader();
        }
    }

private:
    std::chrono::seconds requestTime() const
    {
        return std::chrono::seconds(m_limits.settings.requestSeconds);
    }
    void expireAfter(std::chrono::seconds time) { beast::get_lowest_layer(m_stream).expires_after(time); }

    void readHeader()
    {
        constexpr size_t Kib = 1024;
        // The lines are limited one by one as they come; this only stands behind that.
        constexpr size_t Slack = 4 * Kib;
        m_parser.emplace();
        m_parser->header_limit((m_limits.settings.headerKib + m_limits.settings.headerFieldsKib) * Kib
                               + Slack);
        m_parser->body_limit(m_limits.largestBody);
        m_headerLines.emplace(m_limits.settings);
        m_scanned = 0;
        m_isHeaderChecked = false;
        m_isWaiting = true;
        // One deadline for the whole request, however slowly its bytes come, and a shorter one for its
        // header.
        m_requestEnd = std::chrono::steady_clock::now() + requestTime();
        expireAfter(std::min(requestTime(), std::chrono::seconds(m_limits.settings.headerSeconds)));
        // What came after the last request may already hold this one.
        parse();
    }

    /// Reads what has come, in steps that grow with the request, so that the memory that it takes is
    /// known all along.
    void readMore()
    {
        constexpr size_t SmallestStep = 4 << 10;
        constexpr size_t LargestStep = 64 << 10;
        const size_t step = std::clamp(m_buffer.size(), SmallestStep, LargestStep);
        m_stream.async_read_some(m_buffer.prepare(step),
                                 [self = this->shared_from_this()](error_code error, size_t size) {
                                     self->m_buffer.commit(size);
                                     // A client that hangs up or runs out of time gets no answer.
                                     if (!error)
                                         self->parse();
                                 });
    }

    /// Whatever a client sends, the connection ends with an answer, and nothing is thrown beyond it.
    void parse()
    {
        try {
            parseWhatCame();
        } catch (const std::length_error&) {
            answer(tooLongHeader(), true);
        } catch (const std::exception&) {
            answer(layerAnswer(http::status::bad_request, "That is no HTTP request."), true);
        }
    }

    static Response busy()
    {
        return layerAnswer(http::status::service_unavailable, "The service is busy: try again later.");
    }

    static Response tooLongHeader()
    {
        return layerAnswer(http::status::request_header_fields_too_large, "The request is too long.");
    }

    void parseWhatCame()
    {
        if (!hold(m_buffer.capacity() + m_parser->get().body().capacity()))
            return answer(busy(), true);
        while (m_buffer.size() > 0 && !m_parser->is_done()) {
            if (!m_parser->is_header_done()) {
                const std::string_view arrived(static_cast<const char*>(m_buffer.data().data()),
                                               m_buffer.size());
                if (!m_headerLines->add(arrived.substr(m_scanned)))
                    return answer(tooLongHeader(), true);
                m_scanned = arrived.size();
            }
            error_code error;
            const size_t used = m_parser->put(m_buffer.data(), error);
            m_buffer.consume(used);
            m_scanned -= std::min(m_scanned, used);
            if (error && error != http::error::need_more)
                return refuse(error);
            if (m_parser->is_header_done() && !m_isHeaderChecked) {
                m_isHeaderChecked = true;
                beast::get_lowest_layer(m_stream).expires_at(m_requestEnd);
                if (const std::optional<Response> refusal = refusalOfHeader())
                    return answer(*refusal, true);
                if (m_parser->content_length().value_or(0) > Service::LargestBodyOfAnybody)
                    return checkSignInFirst();
            }
            if (error || used == 0)
                break;
        }
        if (m_parser->is_done())
            return dispatch();
        readMore();
    }

    /// Whether the request is one that cannot be read further.
    std::optional<Response> refusalOfHeader() const
    {
        const auto& request = m_parser->get();
        // A body whose end cannot be told would be read as the next request.
        if (request.count(http::field::transfer_encoding) && !m_parser->chunked())
            return layerAnswer(http::status::not_implemented, "The body must come whole or in chunks.");
        if (request.method() != http::verb::post)
            return std::nullopt;
        if (!m_parser->content_length() || m_parser->chunked())
            return layerAnswer(http::status::length_required, "State the length of the body.");
        if (request.count(http::field::content_encoding))
            return layerAnswer(http::status::unsupported_media_type, "The body must not be compressed.");
        return std::nullopt;
    }

    /// Reads the rest of the request once its cookie has proved a sign-in, which takes the database and so
    /// is not done on a thread of the sockets.
    void checkSignInFirst()
    {
        asio::post(*m_limits.answering, [self = this->shared_from_this(),
                                         cookies = std::string(view(m_parser->get()[http::field::cookie]))] {
            const bool isSignedIn = self->m_limits.service->takesLargeBody(cookies);
            asio::post(self->m_stream.get_executor(), [self, isSignedIn] {
                if (!isSignedIn)
                    return self->answer(layerAnswer(http::status::forbidden, "Sign in first."), true);
                self->parse();
            });
        });
    }

    /// Counts that many bytes for this connection against the memory that all may take, if there is room.
    bool hold(size_t bytes)
    {
        const auto change = static_cast<std::int64_t>(bytes) - static_cast<std::int64_t>(m_held);
        if (!m_limits.hold(m_client, change))
            return false;
        m_held = bytes;
        return true;
    }

    /// Answers a request that could not be parsed.
    void refuse(error_code error)
    {
        if (error == http::error::body_limit)
            answer(layerAnswer(http::status::payload_too_large, "The body is too large."), true);
        else if (error == http::error::header_limit)
            answer(tooLongHeader(), true);
        else
            answer(layerAnswer(http::status::bad_request, "That is no HTTP request."), true);
    }

    void dispatch()
    {
        http::request<ArrivedBody> http = m_parser->release();
        const std::string_view target = view(http.target());
        const size_t mark = target.find('?');
        Request request{.method = std::string(http.method_string()),
                        .path = std::string(target.substr(0, mark)),
                        .cookies = std::string(view(http[http::field::cookie])),
                        .address = m_address};
        if (http.method() == http::verb::post) {
            request.upload = formPart(http.body(), view(http[http::field::content_type]), "Filedata");
            if (!request.upload)
                request.variables = std::move(http.body());
        } else if (mark != std::string_view::npos) {
            request.variables = target.substr(mark + 1);
        }

        const bool closes = !http.keep_alive() || m_limits.isEnding;
        m_isWaiting = false;
        // Sign-ins queue for their hashes apart from the rest, and only so many: beyond them, a client is
        // told at once to try again.
        const bool hashes = m_limits.service->hashesPassword(request);
        if (hashes && ++m_limits.hashesDue > m_limits.settings.passwordChecksWaiting) {
            --m_limits.hashesDue;
            return answer(busy(), closes);
        }
        ++m_limits.due;
        asio::post(hashes ? *m_limits.hashing : *m_limits.answering,
                   [self = this->shared_from_this(), request = std::move(request), closes, hashes] {
                       Response response = self->m_limits.service->answer(request);
                       if (hashes)
                           --self->m_limits.hashesDue;
                       asio::post(self->m_stream.get_executor(),
                                  [self, response = std::move(response), closes]() mutable {
                                      self->answer(std::move(response), closes, true);
                                  });
                   });
    }

    void answer(Response response, bool closes, bool wasDue = false)
    {
        m_isWaiting = false;
        // What is left of the request is read no further, and takes no room from others.
        if (closes)
            forgetRequest();
        // An answer waits for a client who may read it slowly, so it counts as much as a request.
        if (!hold(m_buffer.capacity() + response.body.size())) {
            response = busy();
            closes = true;
            forgetRequest();
        }
        m_response = {static_cast<http::status>(response.status), 11};
        for (const auto& [field, value] : DefaultHeaders)
            m_response.set(field, value);
        m_response.set(http::field::content_type, response.type);
        if (!response.cookie.empty())
            m_response.set(http::field::set_cookie, response.cookie);
        m_response.body() = std::move(response.body);
        m_response.keep_alive(!closes);
        m_response.prepare_payload();

        expireAfter(requestTime());
        http::async_write(
            m_stream, m_response,
            [self = this->shared_from_this(), closes, wasDue](error_code error, size_t /*size*/) {
                if (wasDue)
                    --self->m_limits.due;
                // The request is done with; a kept connection holds only what has come of the next.
                self->m_buffer.shrink_to_fit();
                self->hold(self->m_buffer.capacity());
                if (error)
                    return;
                if (closes)
                    self->close();
                else
                    self->readHeader();
            });
    }

    void forgetRequest()
    {
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        hold(0);
    }

    void close()
    {
        expireAfter(Lingering);
        if constexpr (IsTls) {
            m_stream.async_shutdown([self = this->shared_from_this()](error_code /*error*/) {});
        } else {
            error_code ignored;
            m_stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
            drain();
        }
    }

    void drain()
    {
        m_stream.async_read_some(asio::buffer(m_drained),
                                 [self = this->shared_from_this()](error_code error, size_t) {
                                     if (!error)
                                         self->drain();
                                 });
    }

    Limits& m_limits;
    const std::string m_address;
    const std::string m_client;
    Stream m_stream;
    beast::flat_buffer m_buffer;
    std::optional<http::request_parser<ArrivedBody>> m_parser;
    std::optional<HeaderLines> m_headerLines;
    size_t m_scanned = 0; ///< The bytes at the start of the buffer that the header's lines have seen.
    bool m_isHeaderChecked = false;
    std::atomic<bool> m_isWaiting = false;
    std::chrono::steady_clock::time_point m_requestEnd;
    size_t m_held = 0; ///< The bytes that the request under way takes, until it is answered.
    http::response<http::string_body> m_response;
    std::array<char, 4096> m_drained{};
};

/// Told without waiting for a client who may not read.
void refuseAtOnce(tcp::socket& socket)
{
    constexpr std::string_view Busy =
        "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
        "Content-Length: 22\r\nConnection: close\r\n\r\nToo many connections.\n";
    error_code ignored;
    socket.non_blocking(true, ignored);
    socket.write_some(asio::buffer(Busy), ignored);
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

} // namespace

bool Limits::hold(const std::string& client, std::int64_t change)
{
    constexpr std::int64_t Mib = 1 << 20;
    const std::lock_guard lock(m_mutex);
    Share& share = m_shares[client];
    if (change > 0
        && (m_held + change > settings.requestMib * Mib
            || share.held + change > settings.requestMibPerAddress * Mib))
        return false;
    m_held += change;
    share.held += change;
    return true;
}

bool Limits::admit(const std::string& client)
{
    // Let go without the lock, which the end of a connection takes.
    std::vector<std::shared_ptr<Evictable>> looked;
    std::shared_ptr<Evictable> evicted;
    {
        const std::lock_guard lock(m_mutex);
        Share& share = m_shares[client];
        if (share.open >= settings.connectionsPerAddress)
            return false;
        if (m_open >= settings.connections && !(evicted = waitingOfHeaviest(share.open, looked))) {
            if (share.open == 0 && share.held == 0)
                m_shares.erase(client);
            return false;
        }
        ++share.open;
        ++m_open;
    }
    if (evicted)
        evicted->evict();
    return true;
}

std::shared_ptr<Evictable> Limits::waitingOfHeaviest(int open,
                                                     std::vector<std::shared_ptr<Evictable>>& looked)
{
    const auto heaviest =
        std::ranges::max_element(m_shares, {}, [](const auto& entry) { return entry.second.open; });
    // Closing one of a client who has just one more would only make that one the lighter.
    if (heaviest == m_shares.end() || heaviest->second.open < open + 2)
        return nullptr;
    for (const std::weak_ptr<Evictable>& held : heaviest->second.connections) {
        if (std::shared_ptr<Evictable> connection = held.lock(); connection && connection->isWaiting())
            return connection;
        else
            looked.push_back(std::move(connection));
    }
    return nullptr;
}

void Limits::enlist(const std::string& client, const std::shared_ptr<Evictable>& connection)
{
    const std::lock_guard lock(m_mutex);
    Share& share = m_shares[client];
    if (share.connections.size() >= 2 * static_cast<size_t>(share.open))
        std::erase_if(share.connections, [](const auto& held) { return held.expired(); });
    share.connections.push_back(connection);
}

void Limits::release(const std::string& client)
{
    const std::lock_guard lock(m_mutex);
    Share& share = m_shares[client];
    --share.open;
    --m_open;
    if (share.open == 0 && share.held == 0)
        m_shares.erase(client);
}

void serveConnection(tcp::socket socket, Limits& limits)
{
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error)
        return;
    std::string address = peer.address().to_string();
    if (!limits.admit(clientOf(address)))
        return refuseAtOnce(socket);

    error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    const auto start = [&](const auto& connection) {
        limits.enlist(clientOf(address), connection);
        connection->start();
    };
    if (limits.tls) {
        using Tls = beast::ssl_stream<beast::tcp_stream>;
        start(std::make_shared<HttpConnection<Tls>>(limits, address, std::move(socket), *limits.tls));
    } else {
        start(std::make_shared<HttpConnection<beast::tcp_stream>>(limits, address, std::move(socket)));
    }
}

} // namespace service
