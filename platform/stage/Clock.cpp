/*
 * Runs all timers from one queue sorted by due time, on real time or on a frozen clock. Starting a
 * timer puts it in the queue and sets the single system alarm for the earliest entry. When the
 * alarm rings, the due timers fire and it is set again. Once frozen, the alarm stays off and
 * `advance` fires the timers instead.
 */
#include "platform/stage/Clock.h"

#include "platform/stage/Lifetime.h"

#include <QCoreApplication>
#include <QTimer>

using namespace std::chrono;

/// All running timers in the order in which they fall due, behind one system timer.
class Schedule {
public:
    // The pointers are not owned. Each timer erases its own entry when it stops, at the latest in
    // its destructor.
    static inline Timer::Queue queue;
    static inline std::optional<Clock::Duration> frozenAt;
    static inline QDateTime frozenEpoch;

    static void fireUntil(Clock::Duration limit)
    {
        // The front is read afresh each time because callbacks start and stop timers. `fire` takes
        // its entry out first, so the loop moves on.
        while (!queue.empty() && queue.begin()->first <= limit) {
            if (frozenAt)
                frozenAt = std::max(*frozenAt, queue.begin()->first);
            queue.begin()->second->fire();
        }
    }

    static void arm()
    {
        static QPointer<QTimer> alarm;
        const auto wait = Clock::untilNextTimer();
        if (frozenAt || !wait || !qApp) {
            if (alarm)
                alarm->stop();
            return;
        }
        if (!alarm) {
            alarm = new QTimer(qApp);
            alarm->setSingleShot(true);
            alarm->setTimerType(Qt::PreciseTimer);
            alarm->callOnTimeout([] {
                fireUntil(Clock::elapsed());
                arm();
            });
        }
        // Rounding up keeps the alarm from ringing before the timer is due: 41.67 ms becomes 42.
        alarm->start(ceil<milliseconds>(*wait));
    }
};

QDateTime Clock::now()
{
    if (!Schedule::frozenAt)
        return QDateTime::currentDateTime();
    return Schedule::frozenEpoch.addMSecs(floor<milliseconds>(elapsed()).count());
}

Clock::Duration Clock::elapsed()
{
    return Schedule::frozenAt.value_or(steady_clock::now().time_since_epoch());
}

void Clock::freeze(const QDateTime& date)
{
    // Rounding up keeps time from going back. At 12.3 s the clock freezes at 13 s and the epoch
    // becomes the date less 13 s, so `now` returns exactly that date. The next line relies on the
    // clock being frozen already.
    Schedule::frozenAt = ceil<seconds>(elapsed());
    Schedule::frozenEpoch = date.addSecs(-floor<seconds>(elapsed()).count());
    Schedule::arm();
}

void Clock::advance(Duration span)
{
    const Duration end = Schedule::frozenAt.value() + span;
    Schedule::fireUntil(end);
    Schedule::frozenAt = end;
}

std::optional<Clock::Duration> Clock::untilNextTimer()
{
    if (Schedule::queue.empty())
        return std::nullopt;
    return std::max(Schedule::queue.begin()->first - elapsed(), Duration::zero());
}

Timer::Timer(const QObject* owner, std::function<void()> callback)
    : m_owner(owner)
    , m_callback(std::move(callback))
{
}

Timer::~Timer()
{
    stop();
}

void Timer::startOnce(Clock::Duration delay)
{
    start(Clock::elapsed() + delay, {});
}

void Timer::startRepeating(Clock::Duration interval)
{
    start(Clock::elapsed() + interval, interval);
}

void Timer::startEveryFrame()
{
    // Picks the next multiple of the frame period after now: 2.5 periods gives 3, and exactly 3
    // gives 4.
    start((Clock::elapsed() / Clock::framePeriod + 1) * Clock::framePeriod, Clock::framePeriod);
}

void Timer::stop()
{
    if (m_entry)
        Schedule::queue.erase(*std::exchange(m_entry, std::nullopt));
}

void Timer::start(Clock::Duration due, Clock::Duration interval)
{
    stop();
    m_interval = interval;
    m_entry = Schedule::queue.emplace(due, this);
    Schedule::arm();
}

void Timer::fire()
{
    // Repeats are counted from the due time, not from now. Due at 100 with an interval of 40 and
    // fired at 190, the timer is next due at 100 + 3 * 40 = 220.
    const Clock::Duration due = (*m_entry)->first;
    stop();
    if (!isLive(m_owner))
        return;
    // Ticks that were missed while the app was busy or asleep are not made up for.
    if (m_interval > Clock::Duration::zero())
        start(due + ((Clock::elapsed() - due) / m_interval + 1) * m_interval, m_interval);
    // The callback may delete this timer.
    const auto callback = m_callback;
    callback();
}
