/*
 * Checks finished lessons against minimum amounts of practice and review. The first check counts,
 * for each spelling in the teaching order, the rounds that use it at home and later on, and
 * gathers every shortfall into one error. The second weighs the words that a book's tests ask for
 * and stops at the first book with too few from outside its own module. Both rely on the lists of
 * practised spellings and words that each lesson carries, and find a lesson's module by its path.
 */
#include "lessons/plan/activities/Practice.h"

#include "core/data/Modules.h"

#include <QSet>

#include <algorithm>

namespace {

// These are counted in rounds. The six in all include the four at home and those in later modules.
constexpr int leastRounds = 6;
constexpr int leastAtHome = 4;
constexpr int leastLater = 3;
constexpr int leastLaterBooks = 2;
constexpr int leastInLastBook = 2; ///< For a spelling taught one book before the end.
constexpr double leastReview = 0.25;

/// The place of each movie's module in the order of teaching.
QHash<QString, qsizetype> modulesByPath()
{
    QHash<QString, qsizetype> modules;
    for (qsizetype index = 0; index < Modules::all().size(); ++index) {
        const Module& module = Modules::all()[index];
        // Unwired items are listed as well, so their lessons count towards their module. If two
        // modules share a path, the later one keeps it.
        for (const LessonItem& item : module.items + module.unwiredItems)
            modules.insert(item.path, index);
    }
    return modules;
}

/// How often a spelling is practised: in all, in its own module, and in the books after it.
struct Tally {
    int rounds = 0;
    int atHome = 0;
    int later = 0;
    // A set, so that three rounds in one later module count as one place and not three.
    QSet<qsizetype> laterBooks;

    QString shortfall(qsizetype booksAfter) const
    {
        // The demand shrinks towards the end of the course. With two or more books to come, a
        // spelling needs three later rounds in two of them. With one, it needs two rounds in that
        // book, and with none, only the totals in all and at home count.
        const qsizetype booksNeeded = std::min<qsizetype>(leastLaterBooks, booksAfter);
        const int laterNeeded = booksAfter >= leastLaterBooks ? leastLater : leastInLastBook;
        // An empty text means that the spelling has had enough, and the caller tests for that.
        if (rounds >= leastRounds && atHome >= leastAtHome
            && (booksAfter == 0 || (later >= laterNeeded && laterBooks.size() >= booksNeeded)))
            return {};
        QString told = QString("is practised in %1 rounds, %2 of them in its own module and %3 in %4 later "
                               "books; it needs %5, %6 there")
                           .arg(rounds)
                           .arg(atHome)
                           .arg(later)
                           .arg(laterBooks.size())
                           .arg(leastRounds)
                           .arg(leastAtHome);
        if (booksAfter > 0)
            told += QString(" and %1 in %2 later books").arg(laterNeeded).arg(booksNeeded);
        return told;
    }
};

/// Each spelling of the teaching order is practised enough in its module, and comes back in the books after
/// it, which a child would otherwise forget it by.
void checkSpellings(const Course& course, const QList<Lesson>& lessons)
{
    const QHash<QString, qsizetype> modules = modulesByPath();
    // Faults are collected and not raised at once, so that one run tells all the spellings that
    // fall short.
    QList<std::pair<Line, QString>> faults;
    for (qsizetype home = 0; home < Modules::all().size(); ++home) {
        const Module& module = Modules::all()[home];
        qsizetype booksAfter = 0;
        // Letter modules are left out, so for a letter only the books that follow the alphabet set
        // how much must come back.
        for (const Module& later : Modules::all().sliced(home + 1))
            booksAfter += later.isLetter() ? 0 : 1;
        for (const Line& written : course.spellingsNamedFor(module)) {
            const Spelling spelling = course.spelling(written);
            Tally tally;
            for (const Lesson& lesson : lessons) {
                // A lesson whose path belongs to no module gets -1. Its rounds then count in the
                // total, but neither at home nor later.
                const qsizetype at = modules.value(lesson.path, -1);
                for (const Practice& round : lesson.practised) {
                    // A round counts once, however often the spelling occurs in it.
                    if (!round.spellings.contains(spelling))
                        continue;
                    ++tally.rounds;
                    tally.atHome += at == home ? 1 : 0;
                    if (at > home) {
                        ++tally.later;
                        tally.laterBooks.insert(at);
                    }
                }
            }
            if (const QString shortfall = tally.shortfall(booksAfter); !shortfall.isEmpty())
                faults.append(
                    {written, QString("\"%1\" of %2 %3").arg(written.text, module.code, shortfall)});
        }
    }
    if (faults.isEmpty())
        return;
    QStringList others;
    for (const auto& [line, told] : faults.sliced(1))
        others.append(line.place + ": " + told);
    // The error is raised at the first fault's line. The others follow in its text, each with its
    // own place in front.
    faults.first().first.fail(faults.first().second
                              + (others.isEmpty() ? QString() : "; and also\n" + others.join('\n')));
}

/// At least a quarter of the words that a book's tests ask for come from earlier modules.
void checkReview(const QList<Book>& books, const QList<Lesson>& lessons)
{
    // The first book is skipped, as there is no book before it to go back to.
    for (qsizetype index = 1; index < books.size(); ++index) {
        const Book& book = books[index];
        // A module can hold several books, and the words of all of them count as its own.
        // Otherwise a word from a sister book would pass as review.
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
            // All that follows the first space in the caption must equal the book's row, so a
            // caption "Test A" would go with row "A".
            if (item.caption.section(' ', 1) == book.row && item.path.startsWith("test/"))
                tests.append(item.path);
        }
        qsizetype asked = 0;
        qsizetype earlier = 0;
        for (const Lesson& lesson : lessons) {
            if (tests.contains(lesson.path)) {
                for (const Practice& round : lesson.practised) {
                    asked += round.words.size();
                    // Words are compared by address, so lessons and books must point to the same
                    // word objects. A word asked for in two rounds counts twice, here as in the
                    // total.
                    earlier +=
                        std::ranges::count_if(round.words, [&](const Word* w) { return !own.contains(w); });
                }
            }
        }
        // Of 10 words at least 2.5 must be earlier ones, so 3 pass and 2 do not. A book whose
        // tests ask for nothing passes, since 0 is not less than 0.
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
