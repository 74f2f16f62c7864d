#pragma once

#include <QProcess>

/// An X server without a monitor, for running programs in a real window.
class VirtualScreen {
public:
    explicit VirtualScreen(const QString& size = "1024x552");
    ~VirtualScreen();

    /// The environment of a program that is to show on it.
    const QProcessEnvironment& environment() const { return m_environment; }

private:
    QProcess m_server;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};
