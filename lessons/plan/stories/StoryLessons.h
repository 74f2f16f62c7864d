#pragma once

#include "lessons/plan/activities/Book.h"

/// The stories of the books, and the lessons that introduce their characters. Throws a CourseError when a
/// story is too hard to read with what has been taught by then.
QList<Lesson> planStoryLessons(const Script& script, const QList<Book>& books);
