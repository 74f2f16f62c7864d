#pragma once

#include <QStringList>

/// What the command line asks for.
struct Settings {
    QString serviceHost;
    QString documentsDir; ///< Empty for the user's data location.
    bool fullscreen = false;

    /// Ends the process after --help and --version and, with exit code 2, after a bad argument.
    static Settings read(const QStringList& arguments);
};
