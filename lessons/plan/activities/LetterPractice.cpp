/*
 * Plans the quizzes, the textbook and the workbook of a letter, mixing the new letter with earlier
 * ones. The planners at the end set the order of the rounds, and the helpers above choose words
 * and wrong choices for one round each. Two lists drive most of this: the latest letters, newest
 * first, and the spellings known so far. Wrong choices go through Fairness or Draft before they
 * are used, and a helper that finds no fitting word fails the draft.
 */
#include "lessons/plan/activities/LetterPractice.h"

#include "core/data/Modules.h"
#include "lessons/plan/activities/Fairness.h"
#include "lessons/plan/activities/WordRounds.h"

#include <algorithm>

namespace {

constexpr int pairs = 3;

/// This letter and up to `count` - 1 before it, the latest first.
QList<Letter> latest(const Letter& letter, const QList<Letter>& alphabet, qsizetype count)
{
    // The letter must come from this alphabet, as the search goes by the module's address and then
    // steps one past it. For D and a count of 3 this gives D, C, B, and for A just A.
    QList<Letter> letters(alphabet.begin(), std::ranges::find(alphabet, letter.module, &Letter::module) + 1);
    std::ranges::reverse(letters);
    return letters.mid(0, count);
}

/// The spellings to draw wrong choices from: those taught so far, but no fewer than the first group's.
QList<Spelling> knownSpellings(const Letter& letter, const QList<Letter>& alphabet)
{
    QList<Spelling> spellings;
    for (const Letter& other : alphabet) {
        // Module number 1 is let in whole, so that even the first letter has others to stand
        // against. The letter's own spelling is in the list too, and callers have to keep it out
        // of the wrong choices.
        if (other.module->letter <= letter.module->letter || other.module->number == 1)
            spellings.append(other.spelling);
    }
    return spellings;
}

/// The shortest words that the letters so far spell, and that have one of the letters given: only pictured
/// ones, or those first.
Words firstWords(Draft& draft, const QList<Letter>& letters, qsizetype count, bool onlyPictured = true)
{
    // Counted in spellings and not in letters, and words must have just this many. A word with a
    // two-letter spelling can therefore be four letters long.
    constexpr int longest = 3;
    const Course& course = draft.script().course();
    // What can be decoded is judged by the first letter's module, so the list must come with the
    // latest letter first.
    const Knowledge known = course.taughtBy(*letters.first().module);
    Words words;
    for (const auto& [text, word] : course.words()) {
        const auto inWord = [&word = word](const Letter& letter) {
            return word.spellings.contains(letter.spelling);
        };
        if ((!onlyPictured || !word.picture.isEmpty()) && word.spellings.size() == longest
            && known.decodes(word) && !course.isTooHard(word) && std::ranges::any_of(letters, inWord))
            words.append(&word);
    }
    // A picture that goes by other names too is the harder one to spell from.
    words = draft.shuffled(words);
    std::stable_partition(words.begin(), words.end(),
                          [](const Word* word) { return word->otherNames.isEmpty(); });
    // This second pass outranks the first, and being stable it keeps the order made there.
    // Pictured words with no other name come first, then pictured ones with other names, then
    // those without a picture. Within each of these the shuffled order stays.
    std::stable_partition(words.begin(), words.end(),
                          [](const Word* word) { return !word->picture.isEmpty(); });
    return words.mid(0, count);
}

void addLetterForSound(Draft& draft, const Letter& letter, const QList<Spelling>& known, bool big)
{
    const Script& script = draft.script();
    const auto tile = [&](const Spelling& spelling) {
        QString text = spelling.letters;
        // Only the first character is raised, so a spelling of two letters such as "sh" would
        // become "Sh".
        return with(script.tileFace(spelling),
                    {{"text", big ? text.replace(0, 1, text[0].toUpper()) : text}});
    };
    Faces wrong;
    for (const Spelling& other : draft.unlike({letter.spelling}, draft.shuffled(known), 3))
        wrong.append(tile(other));
    const QString sound = script.sound(letter.spelling);
    // Without sound, the letter's first word shows what it says.
    draft.addPick(big ? "pick-big-letter" : "pick-letter", {sound},
                  script.speakerFace(sound, script.pictureFace(*letter.words.first())),
                  {tile(letter.spelling)}, wrong);
}

void addLetterForWord(Draft& draft, const Letter& letter, const Word& word, const QList<Letter>& alphabet)
{
    const Script& script = draft.script();
    // The letters taught so far stand in front. The whole alphabet follows as a reserve, for when
    // the word rules out too many of them.
    QList<Spelling> absent =
        draft.shuffled(knownSpellings(letter, alphabet)) + knownSpellings(alphabet.last(), alphabet);
    // A letter that is seen or heard in the word, or in another name for its picture, would be a
    // right answer as well.
    absent.removeIf([&](const Spelling& other) { return Fairness::mayHave(script.course(), word, other); });
    Faces wrong;
    for (const Spelling& other : draft.unlike({letter.spelling}, absent, 2))
        wrong.append(script.tileFace(other));

    const QJsonArray says{script.sound(letter.spelling), script.sound(word)};
    // A word like "fox" does not start with X, so there the child is asked for a letter that is
    // heard and not for the first one.
    draft.addPick(
        word.spellings.first() == letter.spelling ? "pick-first-letter" : "pick-heard-letter",
        {script.sound(word)},
        with(script.pictureFace(word), {{"solved", script.wordFace(word, {{letter.spelling}})["text"]}}),
        {with(script.tileFace(letter.spelling), {{"says", says}})}, wrong);
}

void addGap(Draft& draft, const Letter& letter, const QList<Spelling>& known)
{
    constexpr int longest = 7;
    // The clearest words may be the full list, where a word can have the sound by another
    // spelling. Such words are dropped, so that indexOf() below finds a place for the gap.
    Words words = draft.shuffled(letter.clearestWords());
    words.removeIf(
        [&](const Word* w) { return w->text.size() > longest || !w->spellings.contains(letter.spelling); });
    if (words.isEmpty())
        draft.failForWantOf("short words");
    WordRounds::gap(draft, *words.first(), words.first()->spellings.indexOf(letter.spelling), known);
}

void addFormMatch(Draft& draft, const QList<Letter>& letters)
{
    Faces big;
    Faces small;
    // The three lists go together by index: entry 0 of each belongs to the same letter. Anything
    // added to one must be added to all.
    QList<QStringList> says;
    for (const Letter& letter : letters) {
        const QString form = letter.module->letter;
        const QString name = draft.script().assets().letterName(form.front(), letter.place);
        big.append({{"text", form}, {"tile", true}, {"sound", name}});
        small.append({{"text", form.toLower()}, {"tile", true}, {"sound", name}});
        says.append({name, draft.script().sound(letter.spelling)});
    }
    draft.addMatch("match-forms", big, small, says);
}

/// Each picture's word, by any name that a child might give it, has the sound of its own letter and of no
/// other on the page.
void addPictureMatch(Draft& draft, const QList<Letter>& letters)
{
    const Script& script = draft.script();
    Faces pictures;
    Faces tiles;
    QList<QStringList> says;
    for (const Letter& letter : letters) {
        // The clearest words come first and all the letter's words follow as a fallback. Some are
        // then listed twice, which does no harm since only the first that remains is used.
        Words words = draft.shuffled(letter.clearestWords()) + letter.words;
        const auto others = [&](auto mayHave) {
            // The test is captured by copy because it is a parameter of the outer lambda and is
            // gone by the time this one is called.
            return [&, mayHave](const Word* word) {
                return std::ranges::any_of(letters, [&](const Letter& other) {
                    return other.module != letter.module && mayHave(script.course(), *word, other.spelling);
                });
            };
        };
        // Rather one whose every name is clear of the others' sounds, even by its letters.
        words.removeIf(others(Fairness::mayBeHeard));
        // A word known to have a neighbour's sound was removed above, but a doubt that rests on
        // letters only moves it back. The first word left is thus one without doubts if there is
        // one.
        std::stable_partition(words.begin(), words.end(), std::not_fn(others(Fairness::mayHave)));
        if (words.isEmpty())
            draft.failForWantOf(
                QString("words of %1 without the sounds of its neighbours").arg(letter.module->letter));
        pictures.append(script.pictureFace(*words.first()));
        tiles.append(script.tileFace(letter.spelling));
        says.append({script.sound(letter.spelling), script.sound(*words.first())});
    }
    draft.addMatch("match-letters", pictures, tiles, says);
}

} // namespace

// Words stay in the order of the letters, and a word that two letters share is listed twice.
Words allWords(const QList<Letter>& letters)
{
    Words words;
    for (const Letter& letter : letters)
        words += letter.words;
    return words;
}

void planLetterQuiz(Draft& draft, const Letter& letter, const QList<Letter>& alphabet)
{
    const QList<Spelling> known = knownSpellings(letter, alphabet);
    // For D these are D, C and B, so B's sound and C's word come back in between. For the first
    // letter the list holds only itself.
    const QList<Letter> recent = latest(letter, alphabet, 3);
    const Words words = draft.shuffled(letter.clearestWords());
    addLetterForSound(draft, letter, known, false);
    addLetterForWord(draft, letter, *words[0], alphabet);
    addLetterForSound(draft, recent.last(), known, false);
    addLetterForSound(draft, letter, known, true);
    // The first letter has none before it and stands in for the previous one. It then takes the
    // last of its shuffled words, where other letters take the previous letter's key word.
    const Letter& previous = recent.value(1, letter);
    addLetterForWord(draft, previous, *(recent.size() > 1 ? previous.words.first() : words.last()), alphabet);
    addLetterForWord(draft, letter, *words[1], alphabet);
}

void planPictureQuiz(Draft& draft, const Letter& letter, const QList<Letter>& alphabet)
{
    const Words others = allWords(alphabet);
    for (const Word* word : letter.words.first(3))
        WordRounds::pickBySound(draft, letter.spelling, {word}, others);
    // The words not asked for yet go first, then the first three again in a new order. The list is
    // as long as the letter's words, so four words fill both rounds of two exactly.
    const Words rest = letter.words.sliced(3) + draft.shuffled(letter.words.first(3));
    WordRounds::pickBySound(draft, letter.spelling, rest.first(2), others);
    WordRounds::pickBySound(draft, letter.spelling, rest.sliced(2, 2), others);
}

void planLetterTextbook(Draft& draft, const Letter& letter, const QList<Letter>& alphabet)
{
    // At least three letters must have been reached, or first() and last() go out of range. With
    // six the two halves are apart, while for D they are D, C, B and C, B, A.
    const QList<Letter> recent = latest(letter, alphabet, 2 * pairs);
    addFormMatch(draft, recent.first(pairs));
    addPictureMatch(draft, recent.first(pairs));
    addFormMatch(draft, recent.last(pairs));
    addPictureMatch(draft, recent.last(pairs));
    addGap(draft, letter, knownSpellings(letter, alphabet));
    // Early on a letter has few words: "bed" is the only one that E can blend yet.
    const Words blended = firstWords(draft, {letter}, 2, false);
    if (blended.isEmpty())
        draft.failForWantOf(QString("words of three letters with %1").arg(letter.module->letter));
    for (const Word* word : blended)
        WordRounds::blend(draft, *word);
}

void planLetterWorkbook(Draft& draft, const Letter& letter, const QList<Letter>& alphabet)
{
    // Taking every letter up to this one and keeping those of the same module number gives the
    // group with the latest first. firstWords() below needs that order, so the shuffle for the
    // gaps is not stored back in it.
    QList<Letter> group = latest(letter, alphabet, alphabet.size());
    group.removeIf([&](const Letter& other) { return other.module->number != letter.module->number; });
    const QList<Spelling> known = knownSpellings(letter, alphabet);
    for (const Letter& member : draft.shuffled(group))
        addGap(draft, member, known);
    // A match between the gaps and the building, so that the writing does not go on and on.
    addFormMatch(draft, group.mid(0, pairs));
    for (const Word* word : firstWords(draft, group, 3))
        WordRounds::build(draft, *word, known);
}
