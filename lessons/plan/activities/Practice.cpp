#include "lessons/plan/activities/Practice.h"

#include "core/data/Modules.h"

#include <algorithm>

namespace {

constexpr int leastRounds = 6;
constexpr int leastAtHome = 4;
constexpr double leastReview = 0.25;

/// The module whose panel plays each movie.
QHash<QString, const Module*> modulesByPath()
{
    QHash<QString, const Module*> modules;
    for (const Module& module : Modules::all()) {
        for (const LessonItem& item : module.items + module.unwiredItems)
            modules.insert(item.path, &module);
    }
    return modules;
}

void checkSpellings(const Course& course, const QList<Lesson>& lessons)
{
    const QHash<QString, const Module*> modules = modulesByPath();
    for (const Module& module : Modules::all()) {
        for (const Line& written : course.spellingsNamedFor(module)) {
            const Spelling spelling = course.spelling(written);
            int rounds = 0;
            int atHome = 0;
            for (const Lesson& lesson : lessons) {
                const auto has = [&](const Word* word) { return word->spellings.contains(spelling); };
                const int here = int(std::ranges::count_if(lesson.practised, has));
                rounds += here;
                if (modules.value(lesson.path) == &module)
                    atHome += here;
            }
            if (rounds < leastRounds || atHome < leastAtHome)
                written.fail(
                    QString("\"%1\" is practised in %2 rounds, %3 of them in %4; it needs %5, %6 there")
                        .arg(written.text)
                        .arg(rounds)
                        .arg(atHome)
                        .arg(module.code)
                        .arg(leastRounds)
                        .arg(leastAtHome));
        }
    }
}

/// At least a quarter of the words that a book's tests ask for come from earlier modules.
void checkReview(const QList<Book>& books, const QList<Lesson>& lessons)
{
    for (qsizetype index = 1; index < books.size(); ++index) {
        const Book& book = books[index];
        Words own;
        for (const Book& other : books) {
            if (other.module == book.module) {
                own += other.words;
                for (const SoundGroup& group : other.sounds)
                    own += group.words;
            }
        }
        QStringList tests;
        for (const LessonItem& item : book.module->items) {
            if (item.caption.section(' ', 1) == book.row && item.path.startsWith("test/"))
                tests.append(item.path);
        }
        qsizetype asked = 0;
        qsizetype earlier = 0;
        for (const Lesson& lesson : lessons) {
            if (tests.contains(lesson.path)) {
                asked += lesson.practised.size();
                earlier +=
                    std::ranges::count_if(lesson.practised, [&](const Word* w) { return !own.contains(w); });
            }
        }
        if (earlier < leastReview * double(asked))
            throw CourseError(book.place,
                              QString("the tests of %1 ask for %2 words, only %3 of them from earlier "
                                      "modules; a quarter should be")
                                  .arg(book.module->code)
                                  .arg(asked)
                                  .arg(earlier));
    }
}

} // namespace

void checkPractice(const Course& course, const QList<Book>& books, const QList<Lesson>& lessons)
{
    checkSpellings(course, lessons);
    checkReview(books, lessons);
}
