/*
 * Reads the books once and hands them, with one shared Script, to the planners that need them. The
 * check of the practice comes last because it takes the joined list of lessons.
 */
#include "lessons/plan/Plan.h"

#include "lessons/plan/activities/BookLessons.h"
#include "lessons/plan/activities/LetterLessons.h"
#include "lessons/plan/activities/Practice.h"
#include "lessons/plan/songs/Songs.h"
#include "lessons/plan/stories/StoryLessons.h"

QList<Lesson> planCourse(const Course& course, Assets& assets)
{
    const Script script(course, assets);
    const QList<Book> books = readBooks(course);
    QList<Lesson> lessons;
    lessons += planLetterLessons(script);
    lessons += planBookLessons(script, books);
    lessons += planStoryLessons(script, books);
    lessons += planSongs(script);
    checkPractice(course, books, lessons);
    return lessons;
}
