// Starts the app, a bare Qt Quick window and, where it is installed, KLettres in turn on a real X server, and
// compares the time to their first pictures and their memory; then watches the main screen while nobody
// touches it. The app chooses its renderer itself; it runs once more on the other of Qt Quick's software
// renderer and OpenGL.

#include "bench/Measure.h"
#include "tests/support/VirtualScreen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <string>

#include <unistd.h>

namespace {

/// A program on the screen. Those of this build are Qt Quick ones, whose frames can be counted because Qt
/// Quick logs each; the first picture of any other shows as a change on the screen.
class Watched {
public:
    Watched(const VirtualScreen& screen, const QString& program, const QStringList& arguments,
            const QProcessEnvironment& extra = {})
    {
        QProcessEnvironment environment = screen.environment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert(extra);
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        const QString ours =
            QStandardPaths::findExecutable(program, {QCoreApplication::applicationDirPath()});
        // The server may still be clearing away the program before.
        QDeadlineTimer patience(std::chrono::seconds(5));
        while (ours.isEmpty() && screen.picture() != emptyScreen && !patience.hasExpired())
            QThread::msleep(1);
        m_process.start(ours.isEmpty() ? program : ours, arguments);
        while (ours.isEmpty() ? screen.picture() == emptyScreen : frames() == 0) {
            if (!m_process.waitForReadyRead(1) && m_process.state() == QProcess::NotRunning)
                qFatal("%s showed nothing: %s", qPrintable(program), m_log.constData());
        }
    }

    ~Watched()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    void wait(int seconds) { m_process.waitForFinished(seconds * 1000); }
    qsizetype frames()
    {
        m_log.append(m_process.readAll());
        // The threaded renderer and the software one word their lines differently.
        return m_log.count("rendered in") + m_log.count("renderloop in");
    }
    bool drawsInSoftware()
    {
        frames();
        return m_log.contains("'software' renderloop");
    }
    double memory() const { return residentMiB(m_process.processId()); }
    double threads() const
    {
        return double(QDir(QString("/proc/%1/task").arg(m_process.processId())).count() - 2);
    }

    double processorSeconds() const
    {
        constexpr int userTime = 13, systemTime = 14;
        QFile stat(QString("/proc/%1/stat").arg(m_process.processId()));
        stat.open(QFile::ReadOnly);
        const QByteArrayList fields = stat.readAll().split(' ');
        return (fields[userTime].toDouble() + fields[systemTime].toDouble()) / double(sysconf(_SC_CLK_TCK));
    }

    /// What the screen shows when no program does.
    static inline QImage emptyScreen;

private:
    QProcess m_process;
    QByteArray m_log;
};

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const VirtualScreen screen;
    const QTemporaryDir documents, home;
    const QStringList arguments{"--documents-dir", documents.path(), "--service-host", "http://127.0.0.1:1"};
    // It keeps its settings and its words there, so every start is one as the first.
    QProcessEnvironment peer;
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        peer.insert(folder, home.path());
    const bool withPeer = !QStandardPaths::findExecutable("klettres").isEmpty();
    Watched::emptyScreen = screen.picture();
    std::optional<Watched> running;
    running.emplace(screen, "phonics", arguments);
    const bool chosenIsSoftware = running->drawsInSoftware();
    running.reset();
    const std::string other = chosenIsSoftware ? "opengl" : "software";
    QProcessEnvironment otherRenderer;
    if (chosenIsSoftware)
        otherRenderer.insert("QSG_RHI_BACKEND", "opengl");
    else
        otherRenderer.insert("QT_QUICK_BACKEND", "software");

    // The programs take turns, so that whatever else loads the machine weighs on each alike.
    Samples bareStarts, appStarts, otherStarts, peerStarts;
    for (int run = 0; run < 11; ++run) {
        bareStarts.time([&] { running.emplace(screen, "BareWindow", QStringList()); });
        running.reset();
        appStarts.time([&] { running.emplace(screen, "phonics", arguments); });
        running.reset();
        otherStarts.time([&] { running.emplace(screen, "phonics", arguments, otherRenderer); });
        running.reset();
        if (withPeer) {
            peerStarts.time([&] { running.emplace(screen, "klettres", QStringList(), peer); });
            running.reset();
        }
    }
    report("chosen_renderer_is_software", double(chosenIsSoftware), "yes");
    report("bare_first_picture", bareStarts.median(), "ms");
    report("first_picture", appStarts.median(), "ms");
    report("first_picture_to_bare", appStarts.median() / bareStarts.median(), "x");
    report((other + "_first_picture_to_bare").c_str(), otherStarts.median() / bareStarts.median(), "x");
    if (withPeer) {
        report("klettres_first_picture", peerStarts.median(), "ms");
        report("first_picture_to_klettres", appStarts.median() / peerStarts.median(), "x");
    }

    running.emplace(screen, "BareWindow", QStringList()).wait(2);
    const double bareMemory = running->memory(), bareThreads = running->threads();
    running.reset();
    // Each runs alone, and the app comes last, so that no window closing above it makes it draw while idle.
    double peerMemory = 0;
    if (withPeer) {
        running.emplace(screen, "klettres", QStringList(), peer).wait(7);
        peerMemory = running->memory();
        running.reset();
    }
    running.emplace(screen, "phonics", arguments, otherRenderer).wait(15);
    const double otherMemory = running->memory();
    running.reset();
    running.emplace(screen, "phonics", arguments).wait(15);
    const double appMemory = running->memory(), appThreads = running->threads();
    report("bare_memory", bareMemory, "MiB");
    report("main_screen_memory", appMemory, "MiB");
    report("main_screen_memory_above_bare", appMemory - bareMemory, "MiB");
    report((other + "_main_screen_memory_above_bare").c_str(), otherMemory - bareMemory, "MiB");
    report("bare_threads", bareThreads, "threads");
    report("main_screen_threads", appThreads, "threads");
    if (withPeer) {
        report("klettres_memory", peerMemory, "MiB");
        report("main_screen_memory_to_klettres", appMemory / peerMemory, "x");
    }

    constexpr int idleSeconds = 10;
    const qsizetype frames = running->frames();
    const double used = running->processorSeconds();
    running->wait(idleSeconds);
    report("idle_repaints", double(running->frames() - frames), "frames");
    report("idle_processor", (running->processorSeconds() - used) / idleSeconds * 100, "%");
}
