#pragma once

#include "tests/app/InstalledApp.h"
#include "tests/support/AppDriver.h"

/// Takes an app through the ways of its users, by instance names. With a twin, every step is also made in the
/// installed program, whose window must then come to look the same.
class Walk {
public:
    /// How much of the two pictures may differ, in thousandths.
    enum Likeness { Same = 1, Moving = 150 };

    Walk(const QString& serviceHost, InstalledApp* twin = nullptr);

    Walk& tap(const QString& path, Likeness likeness = Same);
    Walk& tapAt(QPointF point) { return drag(point, point); }
    Walk& fill(const QString& path, const QString& text);
    Walk& drag(QPointF from, QPointF to);
    Walk& wait(Clock::Duration span);

    Walk& registerTeacher(const Account& account);
    /// Joins that row of the list of the teacher's classes.
    Walk& registerStudent(const Account& account, int classRow);
    Walk& signIn(const Account& account);
    Walk& signOut();

    static constexpr auto password = "correct horse";

    AppDriver app;

private:
    void enterDetails(const Account& account);
    Walk& compare(const QString& step, Likeness likeness = Same);

    InstalledApp* m_twin;
};
