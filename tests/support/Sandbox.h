#pragma once

#include "core/Sqlite.h"
#include "platform/net/Http.h"
#include "tests/support/Devices.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScriptedHost.h"
#include "tests/support/TestClock.h"

#include <QTemporaryDir>

using namespace std::chrono_literals;

/// A new device: its own documents directory with a copy of the shipped database, a frozen clock, stand-in
/// hardware, and a scripted host as its service host. One exists at a time.
class Sandbox {
public:
    Sandbox();

    /// Runs the event loop until all requests and loads have ended, but for those that the host holds back.
    void settle();
    /// Moves the clock on. What a timer sets off ends before time goes on.
    void advance(Clock::Duration span);
    /// Moves the clock on in one step: every timer fires, but answers arrive only afterwards.
    void jump(Clock::Duration span);
    void advanceFrames(int count) { advance(count * Clock::framePeriod); }

    /// Runs a statement on the user's database; the test fails when it does.
    void execute(const QString& sql, const Sqlite::Parameters& parameters = {});
    /// The rows of a query, each as its columns joined by "|", with NULL spelt out.
    QStringList rows(const QString& sql) const;
    /// Makes every such write fail from now on, as `failWrites("INSERT ON UserInfo")` does.
    void failWrites(const QString& writes);

    static QString databasePath();

    LogCapture log;
    ScriptedHost host;
    Devices devices;

protected:
    /// What ending the app and starting it again does, apart from the screen.
    void restartProcess();

    QTemporaryDir m_documents;
    TestClock m_clock;
    std::optional<Http> m_http;
};
