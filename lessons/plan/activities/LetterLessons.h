#pragma once

#include "lessons/plan/activities/Letter.h"

/// The lessons of the 26 letter modules, other than their songs.
QList<Lesson> planLetterLessons(const Script& script);
