#pragma once

#include <QObject>

#include <functional>

/// Sends the device's usage: first the points used, then the unsent play records. It belongs to the stage, so
/// that it goes on without the ranking panel and never has the same usage on its way twice.
class UsageUpload : public QObject {
    Q_OBJECT

public:
    /// Starts the chain unless it is running. The newest callback comes if play records were sent and
    /// answered.
    static void start(std::function<void()> recordsSent);

private:
    using QObject::QObject;

    /// Each is false when there is nothing to send.
    bool updateresulttoserver();
    bool updateresulttoserverdetail();

    std::function<void()> m_recordsSent;
    bool m_running = false;
};
