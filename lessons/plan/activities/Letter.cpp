/*
 * Turns letters.txt into one Letter for each letter module, in the order of Modules::all(),
 * whatever the order of the blocks in the file. Each block is found by its heading and checked
 * before it is used. The planners take words by position without looking at the size, so they rely
 * on the minimum kept here.
 */
#include "lessons/plan/activities/Letter.h"

#include "core/data/Modules.h"

#include <algorithm>

namespace {

// Four writing rounds take words[0] to words[3], and the picture quiz slices two pairs out of the
// list, so a smaller minimum would put them out of range.
constexpr int leastWords = 4;
// The letter quiz takes words[0] and words[1] of the clearest words, so that list must have two.
constexpr int leastClearWords = 2;

Letter readLetter(const Course& course, const Module& module, const Block& block)
{
    block.allowOnly({"words", "mouth", "tip", "small", "big"});
    Letter letter{.module = &module,
                  .spelling = course.addedBy(module).spellings.first(),
                  .mouth = block.one("mouth").words(),
                  .tip = block.one("tip"),
                  .smallStrokes = block.all("small"),
                  .bigStrokes = block.all("big"),
                  .place = block.heading.place};
    for (const Line& text : block.words("words")) {
        // The letter keeps a pointer to the course's own word, so the course must outlive it.
        letter.words.append(&course.wordToPractise(text));
        if (!letter.words.last()->has(letter.spelling.sound))
            text.fail(QString("\"%1\" does not have the sound of %2").arg(text.text, module.letter));
    }
    if (letter.words.size() < leastWords)
        block.heading.fail(QString("a letter needs %1 words or more").arg(leastWords));
    if (letter.mouth.isEmpty() || letter.smallStrokes.isEmpty() || letter.bigStrokes.isEmpty())
        block.heading.fail("a letter needs a mouth shape and the strokes of both its forms");
    return letter;
}

} // namespace

Words Letter::clearestWords() const
{
    // With one starting word out of five, the filtered copy is dropped and all five are returned.
    // With two, just those two are, in their old order.
    Words starting = words;
    starting.removeIf([this](const Word* word) { return word->spellings.first() != spelling; });
    return starting.size() < leastClearWords ? words : starting;
}

QList<Letter> readLetters(const Course& course)
{
    const QString file = course.file("letters.txt");
    const QList<Block> blocks = CourseFile::readBlocks(file);
    QList<Letter> letters;
    for (const Module& module : Modules::all()) {
        if (!module.isLetter())
            continue;
        const auto block =
            std::ranges::find(blocks, module.letter, [](const Block& b) { return b.heading.text; });
        if (block == blocks.end())
            throw CourseError(file, QString("there is no [%1]").arg(module.letter));
        letters.append(readLetter(course, module, *block));
    }
    return letters;
}
