#pragma once

#include "tests/support/VirtualScreen.h"

/// The installed program in a real window on a new device, used through the X server's own pointer and
/// keyboard.
class InstalledApp {
public:
    explicit InstalledApp(const QString& serviceHost);
    ~InstalledApp();

    void click(QPointF point);
    void drag(QPointF from, QPointF to);
    /// Types over what the focused field holds.
    void retype(const QString& text);

    QImage picture() const { return m_screen.picture(); }
    bool isRunning() const { return m_process.state() == QProcess::Running; }
    QByteArray log();

private:
    void xdotool(const QStringList& arguments);

    VirtualScreen m_screen;
    QTemporaryDir m_home;
    QProcess m_process;
    QByteArray m_log;
};
