#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

/// An X server without a monitor, for running programs in a real window.
class VirtualScreen {
public:
    VirtualScreen();
    ~VirtualScreen();

    /// The environment of a program that is to show on it.
    const QProcessEnvironment& environment() const { return m_environment; }

    /// What it shows now.
    QImage picture() const;

private:
    QTemporaryDir m_memory;
    QProcess m_server;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};
