/*
 * Reads books.txt into Book values, one for each block, and joins each to its story. Words,
 * graphemes and modules are resolved against the course at once, so that later planners work with
 * pointers and known spellings instead of text. The blocks must follow the order of teaching, with
 * the two rows of one book next to each other, because readBooks corrects the first row's
 * knowledge when it meets the second. Stories are taken out of the map as they are matched, so
 * what remains at the end belongs to no book.
 */
#include "lessons/plan/activities/Book.h"

#include "core/data/Modules.h"

#include <algorithm>

namespace {

constexpr int leastWords = 6;
// The planners index into the sentences without checking, planTextbook taking the first three, so
// a lower limit here would let them run past the end.
constexpr int leastSentences = 3;

SoundGroup readSoundGroup(const Course& course, const Line& line)
{
    // In "sh ch | shop chip" the first column holds two patterns of one grapheme each; dots within
    // a word of that column make one pattern of several graphemes.
    const QList<Line> columns = line.columns(2, 2);
    SoundGroup group;
    for (const Line& written : columns[0].words()) {
        Pattern& pattern = group.patterns.emplaceBack();
        for (const Line& grapheme : written.split('.')) {
            pattern.append(course.spelling(grapheme));
            if (!pattern.last().sound)
                line.fail(QString("\"%1\" has no sound to teach").arg(grapheme.text));
        }
    }
    for (const Line& text : columns[1].words()) {
        const Word& word = course.wordToPractise(text);
        if (std::ranges::none_of(group.patterns, [&](const Pattern& p) { return findPattern(word, p) >= 0; }))
            line.fail(QString("\"%1\" has none of \"%2\"").arg(word.text, columns[0].text));
        group.words.append(&word);
    }
    if (group.words.isEmpty())
        line.fail("a sound needs a word");
    return group;
}

/// The gap of a sentence offers two words beside the pictured one. Taken from the book's other words, they
/// would often fit as well ("I like jam." beside milk), so each sentence names its own.
BookSentence readSentence(const Course& course, const Knowledge& known, const Line& line)
{
    constexpr int misfits = 2;
    const QList<Line> columns = line.columns(1, 2);
    // Without a "|" this column is empty and gives no words, so the count below catches that too.
    const QList<Line> words = columns[1].words();
    if (words.size() != misfits)
        line.fail(
            QString("after \"|\" a sentence needs %1 words that make no sense in its gap").arg(misfits));
    BookSentence sentence{columns[0]};
    for (const Line& text : words) {
        const Word& word = course.wordToPractise(text);
        if (!known.decodes(word))
            text.fail(QString("a child cannot read \"%1\" by then").arg(word.text));
        sentence.misfits.append(&word);
    }
    return sentence;
}

Book readBook(const Course& course, const Block& block)
{
    block.allowOnly({"words", "sound", "alien", "sentence"});
    // The heading is a code, then a space and the row where the book has two; without a space the
    // row is empty.
    const QString code = block.heading.text.section(' ', 0, 0);
    Book book{.module = Modules::withCode(code),
              .row = block.heading.text.section(' ', 1),
              .aliens = block.words("alien"),
              .place = block.heading.place};
    if (!book.module || book.module->isLetter())
        block.heading.fail(QString("there is no book \"%1\"").arg(code));

    for (const Line& text : block.words("words"))
        book.words.append(&course.wordToPractise(text));
    for (const Line& line : block.all("sound"))
        book.sounds.append(readSoundGroup(course, line));
    for (const QString& word : course.addedBy(*book.module).trickyWords)
        book.trickyWords.append({word, book.place});
    // Must be set before the sentences are read, since their misfits are checked against it.
    book.known = course.taughtBy(*book.module);
    for (const Line& line : block.all("sentence"))
        book.sentences.append(readSentence(course, book.known, line));

    if (book.words.size() < leastWords || book.sentences.size() < leastSentences)
        block.heading.fail(
            QString("a book needs %1 words and %2 sentences or more").arg(leastWords).arg(leastSentences));
    if (book.sounds.isEmpty() && book.module->section->level != Level::Bronze)
        block.heading.fail("this book needs a line \"sound:\"");
    constexpr int aliens = 4;
    if (book.aliens.size() < aliens && book.module->section->level != Level::Bronze)
        block.heading.fail(QString("this book needs a line \"alien:\" with %1 made-up words").arg(aliens));
    return book;
}

} // namespace

const LessonItem* Book::item(const QString& caption) const
{
    // An empty row leaves a space at the end, which trimmed() takes off: "Story" stays "Story",
    // while row "2" gives "Story 2".
    const auto found =
        std::ranges::find(module->items, (caption + ' ' + row).trimmed(), &LessonItem::caption);
    return found == module->items.end() ? nullptr : &*found;
}

QList<Pattern> Book::patterns() const
{
    // Keeps the order of the groups, which planSounds relies on when it counts through the shares
    // of the patterns.
    QList<Pattern> all;
    for (const SoundGroup& group : sounds)
        all += group.patterns;
    return all;
}

QList<Book> readBooks(const Course& course)
{
    QMap<QString, Story> stories = readStories(course);
    QList<Book> books;
    for (const Block& block : CourseFile::readBlocks(course.file("books.txt"))) {
        Book book = readBook(course, block);
        const LessonItem* story = book.item("Story");
        if (!story || !stories.contains(story->path))
            block.heading.fail("this book has no story in stories/");
        book.story = stories.take(story->path);

        // A first row comes before what the second row teaches.
        if (!books.isEmpty() && books.last().module == book.module) {
            // taughtBy gave the first row all that the module teaches, so the second row's
            // spellings are taken out again. A pattern of several graphemes is no single spelling
            // to remove and is passed over.
            for (const Pattern& pattern : book.patterns()) {
                if (pattern.size() == 1)
                    books.last().known.spellings.removeAll(pattern.first());
            }
        }
        books.append(book);
    }
    if (!stories.isEmpty())
        stories.first().cover.text.fail(QString("no book has a story \"%1\"").arg(stories.firstKey()));
    return books;
}
