/*
 * Decides whether a choice meant to be wrong might be right too, by comparing phones, names,
 * pictures and letters. A sound is first widened to every phone that might be heard in it, and two
 * sounds clash as soon as those lists share one phone. The two tests on a word apply that to its
 * text and its other names, while the two named alike compare one choice with another.
 */
#include "lessons/plan/activities/Fairness.h"

#include <algorithm>

namespace {

bool intersect(const QStringList& some, const QStringList& others)
{
    return std::ranges::any_of(some, [&](const QString& one) { return others.contains(one); });
}

/// Every phone that someone might hear in the sound.
QStringList phonesIn(const SpeechSound& sound)
{
    QStringList phones = sound.phones;
    for (const QStringList& variant : sound.also)
        phones += variant;
    // "er" counts as "r" too, and "ng" as "n", so a sound with "ng" clashes with one that has only
    // "n".
    if (phones.contains("er"))
        phones.append("r");
    if (phones.contains("ng"))
        phones.append("n");
    return phones;
}

bool overlap(const SpeechSound* one, const SpeechSound* other)
{
    // A null sound overlaps nothing, so a spelling without one can clash only by its letters.
    return one && other && intersect(phonesIn(*one), phonesIn(*other));
}

QStringList namesOf(const Word& word)
{
    // Only the word's own text is put in lower case; the other names are used as they are written.
    return word.otherNames + QStringList{word.text.toLower()};
}

} // namespace

bool Fairness::mayHave(const Course& course, const Word& word, const Spelling& spelling)
{
    const auto has = [&](const Word& name) {
        return std::ranges::any_of(name.spellings,
                                   [&](const Spelling& s) { return overlap(s.sound, spelling.sound); });
    };
    // A name that the word list lacks can be judged only by its letters: by every way in which the list
    // spells the sound.
    const auto mightHave = [&](const QString& name) {
        return std::ranges::any_of(course.spellings(), [&](const Spelling& s) {
            // Only the part before an underscore is looked for, so "a_e" is sought as "a" and any
            // name with an "a" in it counts.
            return overlap(s.sound, spelling.sound) && name.contains(s.letters.section('_', 0, 0));
        });
    };
    // The letters alone are enough, even where they are silent or say something else in this word.
    return word.text.contains(spelling.letters)
           || std::ranges::any_of(namesOf(word), [&](const QString& name) {
                  const Word* known = course.findWord(name);
                  return known ? has(*known) : mightHave(name);
              });
}

bool Fairness::mayBeHeard(const Course& course, const Word& word, const Spelling& spelling)
{
    return std::ranges::any_of(namesOf(word), [&](const QString& name) {
        const Word* known = course.findWord(name);
        return known && std::ranges::any_of(known->spellings, [&](const Spelling& s) {
                   return overlap(s.sound, spelling.sound);
               });
    });
}

bool Fairness::alike(const Word& one, const Word& other)
{
    // Without the check for an empty name, any two words that lack a picture would count as alike.
    return (!one.picture.isEmpty() && one.picture == other.picture)
           || namesOf(one).contains(other.text.toLower()) || namesOf(other).contains(one.text.toLower())
           || one.phones() == other.phones();
}

bool Fairness::alike(const Spelling& one, const Spelling& other)
{
    return one.letters == other.letters || overlap(one.sound, other.sound);
}
