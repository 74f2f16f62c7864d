#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

/// A service host on a real loopback socket. It notes every request and answers as it was told to, by the
/// request's `action` or else its path; anything else gets 404.
class ScriptedHost : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray target; ///< Path and query as they were on the wire.
        QString path;
        QMap<QByteArray, QByteArray> headers; ///< By lower-case name.
        QByteArray body;
        QMap<QString, QString> variables; ///< Of the query or the posted form, decoded once.

        QString operator[](const QString& variable) const { return variables.value(variable); }
    };

    struct Reply {
        QByteArray body;
        int status = 200;
        QByteArray headers = {}; ///< Whole lines.
        bool lost = false;       ///< The connection breaks in the middle of the answer.

        static Reply json(const QJsonObject& object);
        static Reply state(int state) { return json({{"state", state}}); }
        static Reply error(int status) { return {{}, status}; }
        static Reply loss() { return {.lost = true}; }
    };

    ScriptedHost();

    QString address() const;

    void on(const QString& actionOrPath, Reply reply);
    void on(const QString& actionOrPath, std::function<Reply(const Request&)> script);
    /// Answers whatever has no script of its own.
    void otherwise(std::function<Reply(const Request&)> script) { m_otherwise = std::move(script); }

    /// Keeps back the answers to these requests, or to all, until `release`.
    void hold(const QString& actionOrPath = {}) { m_holding.append(actionOrPath); }
    /// Keeps back the answer to the next such request alone, as a slow path through the network would.
    void holdNext(const QString& actionOrPath) { m_holdingNext.append(actionOrPath); }
    void release();
    qsizetype heldCount() const;

    /// Refuses connections, or takes them again.
    void setOnline(bool online);

    /// The requests with that action or path so far, or all.
    QList<Request> requests(const QString& actionOrPath = {}) const;
    Request lastRequest(const QString& actionOrPath = {}) const;
    void forgetRequests() { m_requests.clear(); }

private:
    void read(QTcpSocket& socket);
    void answer(QTcpSocket& socket, const Request& request);

    QTcpServer m_server;
    quint16 m_port = 0;
    QHash<QString, std::function<Reply(const Request&)>> m_scripts;
    std::function<Reply(const Request&)> m_otherwise;
    QList<Request> m_requests;
    QStringList m_holding;
    QStringList m_holdingNext;
    QList<std::pair<QPointer<QTcpSocket>, Request>> m_held;
};
