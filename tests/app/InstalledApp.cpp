#include "tests/app/InstalledApp.h"

#include <QTest>

namespace {

QStringList moveTo(QPointF point)
{
    return {"mousemove", QString::number(qRound(point.x())), QString::number(qRound(point.y()))};
}

} // namespace

InstalledApp::InstalledApp(const QString& serviceHost)
{
    QProcessEnvironment environment = m_screen.environment();
    environment.insert("HOME", m_home.path());
    environment.remove("XDG_DATA_HOME");
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(PHONICS_INSTALL_DIR "/bin/phonics-launch", {"--service-host", serviceHost});
    // No window manager is there to hand it the keyboard. While the app starts, the graphics library makes
    // and ends windows of its own, and a search that meets one as it ends fails; the next one does not.
    QStringList errors;
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess tool;
        tool.setProcessEnvironment(m_screen.environment());
        tool.start("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Phonics$", "windowfocus"});
        if (tool.waitForFinished(120'000) && tool.exitCode() == 0)
            return;
        errors << tool.readAllStandardError();
    }
    QFAIL(qPrintable(errors.join('\n') + log()));
}

InstalledApp::~InstalledApp()
{
    m_process.terminate();
    m_process.waitForFinished();
}

void InstalledApp::click(QPointF point)
{
    xdotool(moveTo(point) << "click"
                          << "1");
}

void InstalledApp::drag(QPointF from, QPointF to)
{
    xdotool(moveTo(from) << "mousedown"
                         << "1" << moveTo(to) << "mouseup"
                         << "1");
}

void InstalledApp::retype(const QString& text)
{
    xdotool({"key", "ctrl+a", "BackSpace", "type", text});
}

QByteArray InstalledApp::log()
{
    return m_log += m_process.readAll();
}

void InstalledApp::xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(m_screen.environment());
    tool.start("xdotool", arguments);
    QVERIFY2(tool.waitForFinished(120'000) && tool.exitCode() == 0, tool.readAllStandardError() + log());
}
