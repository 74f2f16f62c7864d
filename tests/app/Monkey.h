#pragma once

#include "tests/support/AppDriver.h"

#include <QRandomGenerator>

/// Uses the app at random, and plays a host that answers well, late, wrongly or not at all.
class Monkey {
public:
    Monkey(AppDriver& app, quint32 seed);

    void act();

    /// Finds the way to a lesson by taps alone, as a patient adult would.
    bool reachLesson();

private:
    void tapSomething();
    /// Tries a way through the account cards that is too long to be found by chance.
    void followHabit();
    void pressKey();
    void passTime();
    void changeNetwork();
    ScriptedHost::Reply answer(const ScriptedHost::Request& request);

    bool chance(int percent) { return m_random.bounded(100) < percent; }
    QPointF anyPoint();
    template <typename T>
    T anyOf(const QList<T>& choices)
    {
        return choices[m_random.bounded(choices.size())];
    }

    AppDriver& m_app;
    QRandomGenerator m_random;
    /// The host draws from numbers of its own, so that the moment at which a request arrives changes no tap.
    QRandomGenerator m_hostRandom;
};
