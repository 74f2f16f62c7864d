/*
 * Animation ticks apply the values in between, while a timer applies the exact end value and then
 * reports the finish.
 */
#include "platform/stage/Tween.h"

#include "platform/stage/Lifetime.h"

#include <cmath>

void Tween::start(QObject& owner, const QString& name, Course course)
{
    // The replaced tween neither jumps to its end value nor calls `finished`.
    if (auto* running = owner.findChild<Tween*>(name, Qt::FindDirectChildrenOnly))
        running->end();
    auto* tween = new Tween(owner, std::move(course));
    tween->setObjectName(name);
    tween->QAbstractAnimation::start();
}

Tween::Tween(QObject& owner, Course course)
    : QAbstractAnimation(&owner)
    , m_course(std::move(course))
    , m_start(Clock::elapsed())
    , m_timer(this, [this] { finish(); })
{
    m_timer.startOnce(m_course.duration);
}

void Tween::updateCurrentTime(int)
{
    const Clock::Duration passed = Clock::elapsed() - m_start;
    // From 0 to 10, with 300 of 1200 passed, this applies 2.5.
    if (isLive(this) && passed < m_course.duration)
        m_course.apply(
            std::lerp(m_course.from, m_course.to, qreal(passed.count()) / qreal(m_course.duration.count())));
}

void Tween::finish()
{
    end();
    m_course.apply(m_course.to);
    if (m_course.finished)
        m_course.finished();
}

void Tween::end()
{
    stop();
    m_timer.stop();
    // Deletion comes later, so without its name this tween can't be found as the running one.
    setObjectName({});
    deleteLater();
}
