/*
 * Derives phones and written letters from a word's list of spellings, in which silent letters have
 * a null sound and split graphemes a "_".
 */
#include "lessons/plan/Word.h"

#include <algorithm>

namespace {

bool isVowelPhone(const QString& phone)
{
    return QStringView(u"aeiou").contains(phone.front());
}

} // namespace

bool SpeechSound::isVowel() const
{
    return std::ranges::any_of(phones, isVowelPhone);
}

QStringList Word::phones() const
{
    QStringList all;
    for (qsizetype index = 0; index < spellings.size(); ++index) {
        if (!spellings[index].sound)
            continue;
        // A sound with the phones "aa" and "r" gives "aa1" and "r" where the stress lies, "aa0"
        // and "r" elsewhere.
        for (const QString& phone : spellings[index].sound->phones)
            all.append(isVowelPhone(phone) ? phone + (index == stressed ? '1' : '0') : phone);
    }
    return all;
}

bool Word::has(const SpeechSound* sound) const
{
    return std::ranges::find(spellings, sound, &Spelling::sound) != spellings.end();
}

QList<std::pair<QChar, qsizetype>> spellOut(const QList<Spelling>& spellings)
{
    QList<std::pair<QChar, qsizetype>> letters;
    for (qsizetype index = 0; index < spellings.size(); ++index) {
        for (const QChar letter : spellings[index].letters.section('_', 0, 0))
            letters.append({letter, index});
        // The last letter of a split grapheme waits until the next grapheme is written: "k",
        // "a_e", "k" gives k 0, a 1, k 2, e 1.
        if (index > 0 && spellings[index - 1].isSplit())
            letters.append({spellings[index - 1].letters.back(), index - 1});
    }
    return letters;
}
