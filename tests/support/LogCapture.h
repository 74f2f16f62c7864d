#pragma once

#include <QStringList>

/// Collects the log lines written while it exists. Debug lines stay out of the test's output.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    Q_DISABLE_COPY_MOVE(LogCapture)

    QStringList lines() const;
    /// Whether any line holds that text.
    bool mentions(const QString& text) const { return !lines().filter(text).isEmpty(); }
};
