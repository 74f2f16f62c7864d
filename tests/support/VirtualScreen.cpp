#include "tests/support/VirtualScreen.h"

#include <QFile>
#include <QtEndian>

#include <sys/prctl.h>

#include <csignal>

VirtualScreen::VirtualScreen()
{
    // A test that aborts runs no destructor; the server must not outlive it.
    m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_server.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", "1024x552x24",
                            "-fbdir", m_memory.path(), "-nocursor"});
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

QImage VirtualScreen::picture() const
{
    // The server keeps its pixels in a window dump: a header of 32-bit fields, a colour table, then the rows.
    enum Field { HeaderSize = 0, Width = 4, Height = 5, RowSize = 12, Colours = 19 };
    constexpr int colourSize = 12;
    QFile file(m_memory.filePath("Xvfb_screen0"));
    file.open(QFile::ReadOnly);
    const QByteArray dump = file.readAll();
    const auto field = [&dump](Field index) {
        return qFromBigEndian<qint32>(dump.constData() + index * sizeof(qint32));
    };
    const auto* rows =
        reinterpret_cast<const uchar*>(dump.constData()) + field(HeaderSize) + field(Colours) * colourSize;
    return QImage(rows, field(Width), field(Height), field(RowSize), QImage::Format_RGB32).copy();
}
