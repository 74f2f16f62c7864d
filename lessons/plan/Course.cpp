/*
 * The course's text files are read once, in the constructor, into tables of sounds, words and what
 * each module adds; the other methods answer from these. Spellings and usual sounds hold pointers
 * into the table of sounds, so that table has to outlive them and is filled before anything that
 * spells. What a child knows at some module is not stored but summed up from the modules before
 * it. Mistakes are reported through the line that has them, which knows its place.
 */
#include "lessons/plan/Course.h"

#include "core/data/Modules.h"

#include <algorithm>

namespace {

constexpr QChar stressMark = '*';

// Without a vowel the result is the number of spellings, one past the last index.
qsizetype firstVowel(const QList<Spelling>& spellings)
{
    return std::ranges::find_if(spellings, [](const Spelling& s) { return s.sound && s.sound->isVowel(); })
           - spellings.begin();
}

} // namespace

bool Knowledge::decodes(const Word& word) const
{
    // Both the letters and their sound must have been taught: knowing "c" as k does not decode a
    // "c" that says s. Capitals are lowered first, so a name needs no spellings of its own.
    return std::ranges::all_of(word.spellings, [this](const Spelling& s) {
        return spellings.contains(Spelling{s.letters.toLower(), s.sound});
    });
}

Course::Course(const QString& folder)
    : m_folder(folder)
{
    // Words and modules are read after the sounds because `spelling` looks up both named and usual
    // sounds.
    for (const Line& line : CourseFile::readLines(file("sounds.txt")))
        readSound(line);
    for (const Line& line : CourseFile::readLines(file("words.txt")))
        readWord(line);
    for (const Block& block : CourseFile::readBlocks(file("order.txt")))
        readModule(block);
    for (const Line& line : CourseFile::readLines(file("hard.txt"))) {
        for (const Line& word : line.words())
            m_tooHard.insert(word.text.toLower());
    }
}

const SpeechSound& Course::sound(const Line& name) const
{
    const auto found = m_sounds.find(name.text);
    if (found == m_sounds.end())
        name.fail(QString("sounds.txt has no sound \"%1\"").arg(name.text));
    return found->second;
}

Spelling Course::spelling(const Line& written) const
{
    const QList<Line> parts = written.split('=');
    const QString letters = parts.first().text;
    if (letters.isEmpty() || parts.size() > 2)
        written.fail(QString("\"%1\" is not a spelling").arg(written.text));
    // There are three forms: "c=s" names the sound, "e=" has no sound and gets a null pointer, and
    // a bare "c" takes its usual sound below. Code that uses a spelling must therefore expect a
    // null sound.
    if (parts.size() == 2)
        return {letters, parts.last().text.isEmpty() ? nullptr : &sound(parts.last())};
    if (!m_usualSounds.contains(letters.toLower()))
        written.fail(QString("\"%1\" has no usual sound; write \"%1=\" and its sound").arg(letters));
    // Just the lookup is in lower case; the letters keep their capitals, so that the word is shown
    // as it was written.
    return {letters, m_usualSounds.value(letters.toLower())};
}

const Word& Course::wordToPractise(const Line& text) const
{
    const Word& found = word(text);
    if (isTooHard(found))
        text.fail(QString("\"%1\" is a word that a young child does not know (hard.txt)").arg(found.text));
    return found;
}

const Word& Course::word(const Line& text) const
{
    // `findWord` answers with null for a caller that can do without the word, while this method
    // makes it an error at the line that asked.
    const Word* found = findWord(text.text);
    if (!found)
        text.fail(QString("words.txt has no word \"%1\"").arg(text.text));
    return *found;
}

const Word* Course::findWord(const QString& text) const
{
    const auto found = m_words.find(text.toLower());
    return found == m_words.end() ? nullptr : &found->second;
}

Knowledge Course::addedBy(const Module& module) const
{
    // This is a copy, so adding the letter below does not change the stored table, however often
    // the method is called.
    Knowledge added = m_added.value(module.code);
    // A letter module teaches its own letter without a line in order.txt, and Q teaches "qu". The
    // letter goes before the spellings listed there, and it needs a usual sound in sounds.txt.
    if (module.isLetter())
        added.spellings.prepend(
            spelling({module.letter == "Q" ? "qu" : module.letter.toLower(), file("sounds.txt")}));
    return added;
}

const QList<Line>& Course::spellingsNamedFor(const Module& module) const
{
    // The result is a reference, so the empty list must outlast the call.
    static const QList<Line> none;
    const auto found = m_named.find(module.code);
    return found == m_named.end() ? none : *found;
}

Knowledge Course::taughtBy(const Module& module) const
{
    Knowledge taught;
    for (const Module& earlier : Modules::all()) {
        const Knowledge added = addedBy(earlier);
        taught.spellings += added.spellings;
        taught.trickyWords += added.trickyWords;
        // The check stands after the additions, so the module itself counts as taught.
        if (earlier.code == module.code)
            break;
    }
    return taught;
}

void Course::readSound(const Line& line)
{
    const QList<Line> columns = line.columns(2, 3);
    SpeechSound sound{.name = columns[0].text, .place = line.place};
    // Slashes part the ways to say a sound: "k s/g z" gives two lists of phones. The first becomes
    // `phones` and is taken out of `also`, which keeps the rest.
    for (const Line& phones : columns[1].split('/')) {
        if (phones.text.isEmpty())
            line.fail("a sound needs its phones");
        sound.also.append(phones.text.split(' '));
    }
    sound.phones = sound.also.takeFirst();

    const auto [stored, isNew] = m_sounds.emplace(sound.name, sound);
    if (!isNew)
        line.fail(QString("\"%1\" is already at %2").arg(sound.name, stored->second.place));
    for (const Line& letters : columns[2].words()) {
        if (m_usualSounds.contains(letters.text))
            line.fail(QString("\"%1\" already has a usual sound").arg(letters.text));
        // The pointer goes to the sound in the table, not to the local one, which is gone when
        // this method returns.
        m_usualSounds.insert(letters.text, &stored->second);
    }
}

void Course::readWord(const Line& line)
{
    const QList<Line> columns = line.columns(1, 3);
    // The value -1 marks a word whose stress has not been found yet, since 0 is a real index.
    Word word{.stressed = -1,
              .picture = columns[1].text,
              .otherNames = columns[2].text.split(' ', Qt::SkipEmptyParts),
              .place = line.place};
    for (Line written : columns[0].split('.')) {
        if (written.text.startsWith(stressMark)) {
            // The number of spellings so far is the index of the one about to be added: in
            // "a.*b.ou.t" the mark sets it to 1. The mark is then removed, so that it does not
            // become a letter.
            word.stressed = word.spellings.size();
            written.text.remove(0, 1);
        }
        word.spellings.append(spelling(written));
        if (!m_spellings.contains(word.spellings.last()))
            m_spellings.append(word.spellings.last());
    }
    // A split spelling wraps around the one after it, so it cannot come last.
    if (word.spellings.last().isSplit())
        line.fail("a split spelling needs the grapheme that it is split around");
    if (word.stressed < 0)
        word.stressed = firstVowel(word.spellings);
    // The text is put together from the spellings and not taken from the line, so a split spelling
    // has its letters on both sides of the next one.
    for (const auto& [letter, owner] : spellOut(word.spellings))
        word.text += letter;

    // Words are kept by their lower-case text, so two that differ just in capitals clash. The
    // message names the place of the first.
    const auto [stored, isNew] = m_words.emplace(word.text.toLower(), word);
    if (!isNew)
        line.fail(QString("\"%1\" is already at %2").arg(word.text, stored->second.place));
}

void Course::readModule(const Block& block)
{
    if (!Modules::withCode(block.heading.text))
        block.heading.fail(QString("there is no module \"%1\"").arg(block.heading.text));
    block.allowOnly({"spellings", "tricky"});

    // The entry is made if it is new and extended if not, so two blocks for one module add up.
    Knowledge& added = m_added[block.heading.text];
    for (const Line& written : block.words("spellings")) {
        added.spellings.append(spelling(written));
        // The line is also kept as written, because the finished spelling no longer tells its
        // place or whether its sound was named.
        m_named[block.heading.text].append(written);
    }
    for (const Line& word : block.words("tricky"))
        added.trickyWords.append(word.text);
}
