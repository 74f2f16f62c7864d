#pragma once

#include "lessons/plan/Assets.h"
#include "lessons/plan/Course.h"
#include "lessons/plan/Lesson.h"

/// Plans all lessons of the course, in any order.
/// Throws CourseError.
QList<Lesson> planCourse(const Course& course, Assets& assets);
