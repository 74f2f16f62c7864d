#pragma once

#include "lessons/plan/activities/Book.h"

/// The lessons of the 25 books, other than their stories, their songs and those that introduce their
/// characters.
QList<Lesson> planBookLessons(const Script& script, const QList<Book>& books);
