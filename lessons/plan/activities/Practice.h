#pragma once

#include "lessons/plan/Lesson.h"
#include "lessons/plan/activities/Book.h"

/// Checks that the planned lessons give every spelling of the teaching order enough practice, and that each
/// book's tests go back over earlier books. Throws a CourseError at the line that falls short.
void checkPractice(const Course& course, const QList<Book>& books, const QList<Lesson>& lessons);
