#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>
#include <optional>

/// The one source of time for timers, frames and dates. It follows real time until it is frozen.
namespace Clock {

using Duration = std::chrono::nanoseconds;

/// Timelines run at 24 frames a second.
inline constexpr Duration framePeriod = Duration(std::chrono::seconds(1)) / 24;

/// The local date and time.
QDateTime now();

/// The time since some fixed moment; it never goes back.
Duration elapsed();

/// Stops following real time and sets the date. From here on only `advance` moves the clock.
void freeze(const QDateTime& date);

/// Moves a frozen clock on, firing the timers that fall due, each at its own moment.
void advance(Duration span);

/// The time until the next timer is due; nothing when no timer runs.
std::optional<Duration> untilNextTimer();

} // namespace Clock

/// Calls back on the clock. It falls silent when its owner is removed from the stage.
class Timer {
public:
    Timer(const QObject* owner, std::function<void()> callback);
    ~Timer();
    Q_DISABLE_COPY_MOVE(Timer)

    void startOnce(Clock::Duration delay);
    void startRepeating(Clock::Duration interval);
    /// Repeats in step with every other timer that counts frames.
    void startEveryFrame();
    void stop();
    bool isRunning() const { return m_entry.has_value(); }

private:
    friend class Schedule;
    using Queue = std::multimap<Clock::Duration, Timer*>;

    void start(Clock::Duration due, Clock::Duration interval);
    void fire();

    const QObject* m_owner;
    std::function<void()> m_callback;
    Clock::Duration m_interval{};
    std::optional<Queue::iterator> m_entry;
};
