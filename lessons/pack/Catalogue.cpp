/*
 * Turns the table of modules into shelves, books, syllabi and entries, once, on the first call of
 * `shelves()`. `buildShelves` first groups the modules into books, then fills each book with
 * syllabi, by letters or by stories. Ids nest: each is made from its parent's id and its own
 * place, so the order of the additions matters. Entries point into the table of modules, which
 * must stay in place.
 */
#include "lessons/pack/Catalogue.h"

#include <algorithm>

using namespace Catalogue;

namespace {

// The first shelf takes this id and each later one the next.
constexpr int bronzeCourseId = 39;
constexpr qsizetype iconsOnACover = 4;

/// The caption without the number that tells two lessons of a kind apart.
QString kindOf(const LessonItem& item)
{
    // "Quiz 2" becomes "Quiz", while "Quiz" stays as it is. The caption must not be empty.
    return item.caption.back().isDigit() ? item.caption.section(' ', 0, -2) : item.caption;
}

QString typeOf(const LessonItem& item)
{
    static const QStringList introductions{"Letter", "Say it", "Meet", "Words", "Sounds"};
    static const QStringList tests{"Quiz", "Workbook"};
    // A kind in neither list counts as a lesson.
    return introductions.contains(kindOf(item)) ? "INTRO" : tests.contains(kindOf(item)) ? "TEST" : "LESSON";
}

Syllabus& addSyllabus(Book& book, const QString& caption, const QStringList& pictures)
{
    // The first syllabus of book 3901 gets 39011; one digit leaves room for nine. The returned
    // reference holds only until the next syllabus is added, which may move the list.
    const int id = book.id * 10 + int(book.syllabi.size()) + 1;
    return book.syllabi.emplaceBack(Syllabus{id, caption, pictures, QString("syllabus-%1.png").arg(id)});
}

void addEntry(Syllabus& syllabus, const Module& module, const LessonItem& item, const QString& label)
{
    // "Say it" with the letter A gives "say-it-a.png". Without a letter, trimming drops the space
    // at the end, so "Quiz 2" gives "quiz.png".
    const QString icon = (kindOf(item) + ' ' + module.letter).trimmed().toLower().replace(' ', '-') + ".png";
    // The first entry of syllabus 39011 gets 3901101.
    const int id = syllabus.id * 100 + int(syllabus.entries.size()) + 1;
    syllabus.entries.append({id, &module, &item, typeOf(item), label, icon});
}

/// A cover has fewer places than a group has letters, so the last letters go in pairs.
void addLetterSyllabi(Book& book)
{
    // Six letters give 8 - 6 = 2 singles and then two pairs, which makes four syllabi; five give
    // three singles and one pair.
    const qsizetype singles = 2 * iconsOnACover - book.modules.size();
    for (qsizetype first = 0; first < book.modules.size();) {
        const QList<const Module*> modules = book.modules.mid(first, first < singles ? 1 : 2);
        QStringList letters;
        QStringList pictures;
        for (const Module* module : modules) {
            letters.append(module->letter + module->letter.toLower());
            pictures.append(module->picture);
        }
        Syllabus& syllabus = addSyllabus(book, letters.join(' '), pictures);
        for (const Module* module : modules) {
            for (const LessonItem& item : module->items)
                addEntry(syllabus, *module, item, "Letter " + module->letter);
        }
        first += modules.size();
    }
}

/// Each story of a book has two syllabi: one that prepares its words and one that reads it.
void addStorySyllabi(Book& book)
{
    static const QStringList readingKinds{"Meet", "Story", "Sentences", "Textbook", "Quiz"};
    const Module& module = *book.modules.first();
    const qsizetype stories =
        std::ranges::count_if(module.items, [](const LessonItem& item) { return kindOf(item) == "Story"; });
    // The items of a module lie story after story, with equally many for each. There must be at
    // least one story, since the count is a divisor.
    const qsizetype itemsEach = module.items.size() / stories;

    for (qsizetype story = 0; story < stories; ++story) {
        const QString number = stories > 1 ? QString(" %1").arg(story + 1) : QString();
        addSyllabus(book, "Words" + number, {"input-latin-letters"});
        addSyllabus(book, "Story" + number, {"open-book"});
        const auto add = [&](const LessonItem& item) {
            // The truth value adds 0 or 1: for the second story, words go to syllabus 2 and
            // reading to syllabus 3.
            Syllabus& syllabus = book.syllabi[2 * story + readingKinds.contains(kindOf(item))];
            addEntry(syllabus, module, item, syllabus.caption);
        };
        std::for_each_n(module.items.begin() + story * itemsEach, itemsEach, add);
        // Unwired items belong to no single story. They come last, so they do not shift the ids of
        // the others.
        if (story == stories - 1)
            std::ranges::for_each(module.unwiredItems, add);
    }
}

/// A book of one story has two places left on its cover: one for its songs, one for all of it.
void addReviewSyllabi(Book& book)
{
    // Copied before any syllabus is added, because that may move the list and changes which one is
    // last.
    const QList<Entry> all = book.syllabi.first().entries + book.syllabi.last().entries;
    Syllabus& songs = addSyllabus(book, "Songs", {"musical-notes"});
    songs.isReview = true;
    // The songs must be complete before the next syllabus is added, which may invalidate this
    // reference.
    for (const Entry& entry : all) {
        if (kindOf(*entry.item) == "Song")
            addEntry(songs, *entry.module, *entry.item, songs.caption);
    }
    Syllabus& whole = addSyllabus(book, "All", {book.modules.first()->picture});
    whole.isReview = true;
    for (const Entry& entry : all)
        addEntry(whole, *entry.module, *entry.item, entry.label);
}

QList<Shelf> buildShelves()
{
    QList<Shelf> shelves;
    for (const Module& module : Modules::all()) {
        // A change of level opens a shelf, so the modules of a level must stand together in the
        // table.
        if (shelves.isEmpty() || shelves.last().section->level != module.section->level)
            shelves.append({bronzeCourseId + int(shelves.size()), module.section});
        Shelf& shelf = shelves.last();
        // Numbers start at 1 in each level and rise without gaps. A module numbered 2 opens a book
        // when the shelf holds one; the next module numbered 2 joins it.
        if (shelf.books.size() < module.number) {
            const int id = shelf.courseId * 100 + module.number;
            shelf.books.append({id, module.title.simplified(), {}, QString("cover-%1.png").arg(id)});
        }
        shelf.books.last().modules.append(&module);
    }
    for (Shelf& shelf : shelves) {
        for (Book& book : shelf.books) {
            if (book.modules.first()->isLetter()) {
                // The title so far is that of the first letter's module, which opens the range.
                book.title = QString("Letters %1 to %2").arg(book.title, book.modules.last()->letter);
                addLetterSyllabi(book);
            } else {
                addStorySyllabi(book);
                // Two stories already fill the four places; one story leaves two.
                if (book.syllabi.size() < iconsOnACover)
                    addReviewSyllabi(book);
            }
        }
    }
    return shelves;
}

} // namespace

const QList<Shelf>& Catalogue::shelves()
{
    static const QList<Shelf> shelves = buildShelves();
    return shelves;
}

QList<Entry> Catalogue::entries()
{
    QList<Entry> entries;
    for (const Shelf& shelf : shelves()) {
        for (const Book& book : shelf.books) {
            for (const Syllabus& syllabus : book.syllabi) {
                // Review syllabi repeat entries under new ids, so counting them would yield those
                // movies twice.
                if (!syllabus.isReview)
                    entries += syllabus.entries;
            }
        }
    }
    return entries;
}
