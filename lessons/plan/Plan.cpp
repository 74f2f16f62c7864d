#include "lessons/plan/Plan.h"

QList<Lesson> planCourse(const Course& /*course*/, Assets& /*assets*/)
{
    QList<Lesson> lessons;
    return lessons;
}
