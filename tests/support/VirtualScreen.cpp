#include "tests/support/VirtualScreen.h"

VirtualScreen::VirtualScreen(const QString& size)
{
    m_server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", size + "x24"});
    while (!m_server.canReadLine()) {
        if (!m_server.waitForReadyRead())
            qFatal("Xvfb did not start: %s", m_server.readAllStandardError().constData());
    }
    m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.remove("QT_QUICK_BACKEND");
}

VirtualScreen::~VirtualScreen()
{
    m_server.terminate();
    m_server.waitForFinished();
}
