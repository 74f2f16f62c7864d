#pragma once

#include "platform/stage/Clock.h"

#include <QAbstractAnimation>

/// Moves a number linearly from one value to another, at the display's rate and by the clock's time.
class Tween : public QAbstractAnimation {
    Q_OBJECT

public:
    struct Course {
        qreal from;
        qreal to;
        Clock::Duration duration;
        std::function<void(qreal)> apply;
        std::function<void()> finished = {};
    };

    /// Starts a tween that ends with `owner`. It replaces the owner's running tween of that name.
    static void start(QObject& owner, const QString& name, Course course);

    int duration() const override { return -1; }

private:
    Tween(QObject& owner, Course course);

    void updateCurrentTime(int) override;
    void finish();
    void end();

    Course m_course;
    Clock::Duration m_start;
    Timer m_timer;
};
