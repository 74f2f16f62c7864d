#pragma once

#include "lessons/plan/Lesson.h"
#include "lessons/plan/activities/Script.h"

/// A lesson for each song in the course's folder songs/.
QList<Lesson> planSongs(const Script& script);
