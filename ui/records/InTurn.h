#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

/// Exchanges with the service that must not overtake one another: each is sent once the one before it has
/// been answered and dealt with. The queue lives as long as the process; when the HTTP client abandons the
/// exchange that is out, at its end, the waiting ones go with it.
class InTurn {
public:
    /// Called by an exchange once, when it is over; until then the others wait.
    using Done = std::function<void()>;
    using Exchange = std::function<void(Done done)>;

    /// Sends the exchange now, or once those before it are over. While one of the same key waits, it stands
    /// for this one, which is dropped; an empty key never matches.
    void push(const QString& key, Exchange exchange);

private:
    struct Waiting {
        QString key;
        Exchange exchange;
    };

    void start(Exchange exchange);

    QList<Waiting> m_waiting;
    bool m_out = false;
    /// Held by the exchange that is out, which may be abandoned without ever being over.
    std::weak_ptr<void> m_current;
};
