// Starts the app and a bare Qt Quick window in turn on a real X server, and compares the time to their first
// pictures and their memory; then watches the main screen while nobody touches it.

#include "bench/Measure.h"
#include "tests/support/VirtualScreen.h"

#include <QTemporaryDir>

#include <unistd.h>

namespace {

/// A program whose frames can be counted, because Qt Quick logs each.
class Watched {
public:
    Watched(const VirtualScreen& screen, const QString& program, const QStringList& arguments)
    {
        QProcessEnvironment environment = screen.environment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        m_process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
        while (frames() == 0) {
            if (!m_process.waitForReadyRead())
                qFatal("%s showed nothing: %s", qPrintable(program), m_log.constData());
        }
    }

    ~Watched()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void wait(int seconds) { m_process.waitForFinished(seconds * 1000); }
    qsizetype frames() { return m_log.append(m_process.readAll()).count("frame rendered in"); }
    double memory() const { return residentMiB(m_process.processId()); }

    double processorSeconds() const
    {
        constexpr int userTime = 13, systemTime = 14;
        QFile stat(QString("/proc/%1/stat").arg(m_process.processId()));
        stat.open(QFile::ReadOnly);
        const QByteArrayList fields = stat.readAll().split(' ');
        return (fields[userTime].toDouble() + fields[systemTime].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

private:
    QProcess m_process;
    QByteArray m_log;
};

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const VirtualScreen screen;
    const QTemporaryDir documents;
    const QStringList arguments{"--documents-dir", documents.path(), "--service-host", "http://127.0.0.1:1"};

    Samples bareStarts, appStarts;
    std::optional<Watched> running;
    for (int run = 0; run < 11; ++run) {
        bareStarts.time([&] { running.emplace(screen, "BareWindow", QStringList()); });
        running.reset();
        appStarts.time([&] { running.emplace(screen, "phonics", arguments); });
        running.reset();
    }
    report("bare_first_picture", bareStarts.median(), "ms");
    report("first_picture", appStarts.median(), "ms");
    report("first_picture_to_bare", appStarts.median() / bareStarts.median(), "x");

    running.emplace(screen, "BareWindow", QStringList()).wait(2);
    const double bareMemory = running->memory();
    running.emplace(screen, "phonics", arguments).wait(15);
    report("bare_memory", bareMemory, "MiB");
    report("main_screen_memory_above_bare", running->memory() - bareMemory, "MiB");

    constexpr int idleSeconds = 10;
    const qsizetype frames = running->frames();
    const double used = running->processorSeconds();
    running->wait(idleSeconds);
    report("idle_repaints", double(running->frames() - frames), "frames");
    report("idle_processor", (running->processorSeconds() - used) / idleSeconds * 100, "%");
}
