#include "tests/service/ServiceProcess.h"

#include <QCoreApplication>
#include <QUrl>

#include <sqlite3.h>

#include <csignal>
#include <sys/prctl.h>

ServiceProcess::~ServiceProcess()
{
    // A sanitizer's finding shows as a failed exit.
    if (m_process.state() == QProcess::Running && stop() != 0)
        qFatal("The service did not stop cleanly: %s", qPrintable(log()));
}

bool ServiceProcess::start(const QStringList& arguments)
{
    const QString port = QString::number(QUrl(m_address).port(0));
    // A test that crashes must not leave its service behind.
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_process.start(QCoreApplication::applicationDirPath() + "/phonics-service",
                    QStringList{"--data-dir", dataDir(), "--port", port} + arguments);
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead()) {
            m_process.waitForFinished();
            return false;
        }
    }
    m_address = QString::fromUtf8(m_process.readLine()).trimmed().section(' ', -1);
    return true;
}

int ServiceProcess::stop()
{
    m_process.terminate();
    if (!m_process.waitForFinished())
        kill();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

void ServiceProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString ServiceProcess::log()
{
    m_process.waitForFinished(0);
    m_log += m_process.readAllStandardError();
    return QString::fromUtf8(m_log);
}

QString ServiceProcess::sql(const QString& statement) const
{
    constexpr int BusyTimeoutMs = 10'000;
    const auto collect = [](void* values, int count, char** cells, char** /*names*/) {
        for (int i = 0; i < count; ++i)
            static_cast<QStringList*>(values)->append(cells[i]);
        return 0;
    };

    sqlite3* db = nullptr;
    sqlite3_open_v2(qUtf8Printable(dataDir() + "/service.sqlite"), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    QStringList values;
    if (sqlite3_exec(db, qUtf8Printable(statement), collect, &values, nullptr) != SQLITE_OK)
        qFatal("%s: %s", qPrintable(statement), sqlite3_errmsg(db));
    sqlite3_close(db);
    return values.join(' ');
}
