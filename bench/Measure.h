#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

/// Measurements of one kind.
class Samples {
public:
    void add(double value) { m_values.insert(std::ranges::upper_bound(m_values, value), value); }

    /// Adds the milliseconds that `work` takes.
    template <typename Work>
    void time(Work work)
    {
        QElapsedTimer timer;
        timer.start();
        work();
        add(double(timer.nsecsElapsed()) / 1e6);
    }

    double percentile(int percent) const { return m_values.at((m_values.size() - 1) * percent / 100); }
    double median() const { return percentile(50); }

private:
    QList<double> m_values;
};

inline void report(const char* name, double value, const char* unit)
{
    std::printf("%s %.2f %s\n", name, value, unit);
    std::fflush(stdout);
}

/// The memory that a process has resident.
inline double residentMiB(qint64 pid = QCoreApplication::applicationPid())
{
    QFile status(QString("/proc/%1/status").arg(pid));
    status.open(QFile::ReadOnly);
    const QString kibibytes = QString(status.readAll()).section("VmRSS:", 1).section("kB", 0, 0);
    return kibibytes.toDouble() / 1024;
}
