/*
 * Speaks just enough HTTP to serve scripted replies over loopback. Bytes from a connection pass
 * through read, which waits for a whole request, records it, and then either parks it with its
 * socket or hands it to answer. Parked requests are answered by release, with the scripts in force
 * at that time. Each reply closes its connection, so a socket carries a single request.
 */
#include "tests/support/ScriptedHost.h"

#include <QJsonDocument>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

using Request = ScriptedHost::Request;

bool matches(const Request& request, const QString& key)
{
    // An empty key matches any request, which is how hold and requests cover everything by
    // default.
    return key.isEmpty() || key == request["action"] || key == request.path;
}

/// Nothing while the request is incomplete.
std::optional<Request> parse(const QByteArray& bytes)
{
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    QByteArrayList lines = bytes.left(headEnd).split('\n');
    const QByteArrayList first = lines.takeFirst().split(' ');
    Request request{.method = first.value(0), .target = first.value(1), .body = bytes.mid(headEnd + 4)};
    for (const QByteArray& line : lines)
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // A missing length counts as 0, so a request without a body is complete at the end of its
    // head.
    if (request.body.size() < request.headers.value("content-length").toLongLong())
        return std::nullopt;

    const QByteArrayList target = request.target.split('?');
    request.path = QUrl::fromPercentEncoding(target.first());
    const bool isForm = request.headers.value("content-type").startsWith("application/x-www-form-urlencoded");
    for (QByteArray pair : (isForm ? request.body : target.value(1)).split('&')) {
        // Plus signs become spaces before percent-decoding, so that an encoded plus survives:
        // "a%2Bb+c" gives "a+b c".
        const QByteArrayList sides = pair.replace('+', ' ').split('=');
        if (!pair.isEmpty())
            request.variables[QUrl::fromPercentEncoding(sides.first())] =
                QUrl::fromPercentEncoding(sides.value(1));
    }
    return request;
}

} // namespace

ScriptedHost::Reply ScriptedHost::Reply::json(const QJsonObject& object)
{
    return {QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

ScriptedHost::ScriptedHost()
    : m_otherwise([](const Request&) { return Reply::error(404); })
{
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(*socket); });
            // Deleting the socket also clears its QPointer in m_held, so release skips a client
            // that has gone.
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    setOnline(true);
}

QString ScriptedHost::address() const
{
    return QString("http://127.0.0.1:%1").arg(m_port);
}

void ScriptedHost::on(const QString& actionOrPath, Reply reply)
{
    on(actionOrPath, [reply = std::move(reply)](const Request&) { return reply; });
}

void ScriptedHost::on(const QString& actionOrPath, std::function<Reply(const Request&)> script)
{
    m_scripts[actionOrPath] = std::move(script);
}

void ScriptedHost::release()
{
    m_holding.clear();
    m_holdingNext.clear();
    // Emptying m_held first keeps requests that are parked later apart from the ones being
    // answered.
    for (const auto& [socket, request] : std::exchange(m_held, {})) {
        if (socket)
            answer(*socket, request);
    }
}

qsizetype ScriptedHost::heldCount() const
{
    // Leaves out requests whose client has hung up, as settle compares this with the work still
    // pending.
    return std::ranges::count_if(m_held, [](const auto& held) { return !held.first.isNull(); });
}

void ScriptedHost::setOnline(bool online)
{
    m_server.close();
    // Port 0 lets the system choose at first. Later calls ask for the same port again, so the
    // address stays valid after going offline.
    if (online && !m_server.listen(QHostAddress::LocalHost, m_port))
        qFatal("The scripted host cannot listen: %s", qPrintable(m_server.errorString()));
    if (online)
        m_port = m_server.serverPort();
}

QList<Request> ScriptedHost::requests(const QString& actionOrPath) const
{
    QList<Request> found = m_requests;
    found.removeIf([&](const Request& request) { return !matches(request, actionOrPath); });
    return found;
}

Request ScriptedHost::lastRequest(const QString& actionOrPath) const
{
    const QList<Request> found = requests(actionOrPath);
    // With nothing found the index is -1, and value then returns an empty Request.
    return found.value(found.size() - 1);
}

void ScriptedHost::read(QTcpSocket& socket)
{
    // Peeking leaves an incomplete request in the socket's buffer, so the next readyRead sees it
    // from its start.
    const std::optional<Request> request = parse(socket.peek(socket.bytesAvailable()));
    if (!request)
        return;
    socket.readAll();
    m_requests.append(*request);
    const auto matching = [&](const QString& key) { return matches(*request, key); };
    // Checked before m_holding, and used up by one request: two holdNext calls with one key hold
    // two requests.
    if (const auto next = std::ranges::find_if(m_holdingNext, matching); next != m_holdingNext.end()) {
        m_holdingNext.erase(next);
        m_held.append({&socket, *request});
    } else if (std::ranges::any_of(m_holding, matching)) {
        m_held.append({&socket, *request});
    } else {
        answer(socket, *request);
    }
}

void ScriptedHost::answer(QTcpSocket& socket, const Request& request)
{
    // A script for the action wins over one for the path, and m_otherwise comes last.
    const Reply reply =
        m_scripts.value(request["action"], m_scripts.value(request.path, m_otherwise))(request);
    // A lost reply promises more than it sends: a 40-byte body is announced as 140 bytes, but 41
    // go out before the connection closes.
    const qsizetype promised = reply.body.size() + (reply.lost ? 100 : 0);
    socket.write("HTTP/1.1 " + QByteArray::number(reply.status)
                 + " Scripted\r\nConnection: close\r\nContent-Length: " + QByteArray::number(promised)
                 + "\r\n" + reply.headers + "\r\n" + reply.body + (reply.lost ? "." : ""));
    // Closes only after the written bytes have been sent.
    socket.disconnectFromHost();
}
