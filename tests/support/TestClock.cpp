#include "tests/support/TestClock.h"

#include <QCoreApplication>

using namespace std::chrono;

TestClock::TestClock()
{
    Clock::freeze(QDateTime({2026, 3, 5}, {7, 8, 9}));
    connect(this, &QAnimationDriver::started, [this] { m_started = Clock::elapsed(); });
    install();

    // With nothing but pauses running, Qt would wait for them in real time instead of asking its driver.
    m_everRunning.setStartValue(0);
    m_everRunning.setEndValue(1);
    m_everRunning.setLoopCount(-1);
    m_everRunning.start();
    QCoreApplication::sendPostedEvents();
}

TestClock::~TestClock()
{
    m_everRunning.stop();
    uninstall();
}

void TestClock::advance(Clock::Duration span, const std::function<void()>& afterStep)
{
    // Animations that follow one another need steps of about a frame; over long spans nobody watches them.
    constexpr auto watched = 10s;
    const Clock::Duration start = Clock::elapsed();
    const Clock::Duration end = start + span;
    do {
        Clock::Duration step = std::min(end - Clock::elapsed(), Clock::untilNextTimer().value_or(span));
        if (Clock::elapsed() - start < watched)
            step = std::min(step, Clock::framePeriod);
        Clock::advance(step);
        advanceAnimation();
        afterStep();
    } while (Clock::elapsed() < end);
}

qint64 TestClock::elapsed() const
{
    return floor<milliseconds>(Clock::elapsed() - m_started).count();
}
