/*
 * Turns each made-up word of a book from dotted graphemes into a Word and adds a blending round
 * for it. The spellings are checked against what the child knows, then the stress and the text are
 * derived from them, and checkMadeUp looks the result up by letters and by sound. A word that
 * fails any step throws at its own line, before its round is added.
 */
#include "lessons/plan/activities/AlienWords.h"

#include "lessons/plan/Dictionary.h"
#include "lessons/plan/activities/WordRounds.h"

#include <algorithm>

namespace {

/// Every way in which a dictionary may write the word's sounds.
QList<QStringList> pronunciationsOf(const Word& word)
{
    // Starts with one empty pronunciation for the loop to extend. The choices multiply: two ways
    // for the first sound, one for the second and two for the third give four. No spelling may be
    // silent here, which blend has made sure of.
    QList<QStringList> all{{}};
    for (const Spelling& spelling : word.spellings) {
        QList<QStringList> longer;
        for (const QStringList& start : all) {
            longer.append(start + spelling.sound->phones);
            for (const QStringList& phones : spelling.sound->also)
                longer.append(start + phones);
        }
        all = longer;
    }
    return all;
}

/// Fails unless nobody could take the word for one that a child knows, by its letters or by its sound.
void checkMadeUp(const Course& course, const Word& word, const Line& written)
{
    if (course.findWord(word.text))
        written.fail(QString("\"%1\" is a word, not a made-up one").arg(word.text));
    const Dictionary* dictionary = nullptr;
    try {
        dictionary = &Dictionary::common();
    } catch (const std::runtime_error& missing) {
        // A missing dictionary is reported as a CourseError like other problems. As fail() never
        // returns, the pointer is set after this block.
        written.fail(QString("cannot tell whether \"%1\" is a word: %2").arg(word.text, missing.what()));
    }
    if (dictionary->has(word.text))
        written.fail(QString("\"%1\" is a word, not a made-up one").arg(word.text));
    for (const QStringList& phones : pronunciationsOf(word)) {
        if (const QString real = dictionary->wordSaidAs(phones); !real.isEmpty())
            written.fail(QString("\"%1\" sounds like \"%2\", a word; make up another").arg(word.text, real));
    }
}

} // namespace

void AlienWords::blend(Draft& draft, const Book& book)
{
    const Course& course = draft.script().course();
    for (const Line& written : book.aliens) {
        Word word{.stressed = 0, .picture = "alien", .place = written.place};
        for (const Line& grapheme : written.split('.')) {
            const Spelling spelling = course.spelling(grapheme);
            if (!spelling.sound || !book.known.spellings.contains(spelling))
                written.fail(QString("a child cannot read \"%1\" by then").arg(grapheme.text));
            word.spellings.append(spelling);
        }
        // The stress goes to the first vowel sound. Without one, the index equals the number of
        // spellings, so no phone is marked as stressed.
        word.stressed =
            std::ranges::find_if(word.spellings, [](const Spelling& s) { return s.sound->isVowel(); })
            - word.spellings.begin();
        for (const auto& [letter, owner] : spellOut(word.spellings))
            word.text += letter;
        checkMadeUp(course, word, written);
        WordRounds::blendMadeUp(draft, word);
    }
}
