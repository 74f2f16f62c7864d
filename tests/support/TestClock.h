#pragma once

#include "platform/stage/Clock.h"

#include <QAnimationDriver>
#include <QVariantAnimation>

/// Freezes the app's clock on 5 March 2026 at 07:08:09, and ties Qt's animations and QML timers to it.
class TestClock : private QAnimationDriver {
public:
    TestClock();
    ~TestClock() override;

    /// Moves time on, calling `afterStep` whenever timers have fired.
    void advance(Clock::Duration span, const std::function<void()>& afterStep);

private:
    using QAnimationDriver::advance;
    qint64 elapsed() const override;

    Clock::Duration m_started{};
    QVariantAnimation m_everRunning;
};
