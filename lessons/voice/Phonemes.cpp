/*
 * Sorts phonemes by two fixed lists, with a vowel's stress taken off before it is looked up.
 */
#include "lessons/voice/Phonemes.h"

#include <QStringList>

QString Phonemes::bare(const QString& phoneme)
{
    return phoneme.endsWith('0') || phoneme.endsWith('1') ? phoneme.chopped(1) : phoneme;
}

bool Phonemes::isVowel(const QString& phoneme)
{
    static const QStringList vowels = QString("aa ae ah ao aw ax ay eh er ey ih iy ow oy uh uw").split(' ');
    return vowels.contains(bare(phoneme));
}

bool Phonemes::exists(const QString& phoneme)
{
    static const QStringList consonants =
        QString("b ch d dh f g hh jh k l m n ng p r s sh t th v w y z zh").split(' ');
    // Consonants are compared as they stand, so "ah1" exists but "b1" does not.
    return isVowel(phoneme) || consonants.contains(phoneme);
}
