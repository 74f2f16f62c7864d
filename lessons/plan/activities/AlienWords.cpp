#include "lessons/plan/activities/AlienWords.h"

#include "lessons/plan/activities/WordRounds.h"

#include <algorithm>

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
        word.stressed =
            std::ranges::find_if(word.spellings, [](const Spelling& s) { return s.sound->isVowel(); })
            - word.spellings.begin();
        for (const auto& [letter, owner] : spellOut(word.spellings))
            word.text += letter;
        if (course.findWord(word.text))
            written.fail(QString("\"%1\" is a word, not a made-up one").arg(word.text));
        WordRounds::blendMadeUp(draft, word);
    }
}
