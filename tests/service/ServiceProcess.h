#pragma once

#include <QProcess>
#include <QTemporaryDir>

/// The real phonics-service on a free port, with a data directory that lasts as long as this object.
class ServiceProcess {
public:
    ~ServiceProcess();

    /// Starts it and waits until it listens; false when it ends instead. A restart keeps the port.
    [[nodiscard]] bool start(const QStringList& arguments = {});

    /// Sends SIGTERM and returns the exit code, or -1 when it did not exit by itself.
    int stop();

    /// Sends SIGKILL and waits for the end.
    void kill();

    /// Such as "http://127.0.0.1:40123".
    const QString& address() const { return m_address; }
    QString dataDir() const { return m_directory.filePath("data"); }
    QProcess& process() { return m_process; }

    /// All that it has written to its standard error.
    QString log();

    /// Runs SQL on its database and returns the values of the result, joined by blanks.
    QString sql(const QString& statement) const;

private:
    QTemporaryDir m_directory;
    QProcess m_process;
    QString m_address;
    QByteArray m_log;
};
