#include "lessons/plan/Plan.h"

#include "lessons/plan/activities/BookLessons.h"
#include "lessons/plan/activities/LetterLessons.h"

QList<Lesson> planCourse(const Course& course, Assets& assets)
{
    const Script script(course, assets);
    QList<Lesson> lessons;
    lessons += planLetterLessons(script);
    lessons += planBookLessons(script);
    return lessons;
}
