#pragma once

#include <QString>

/// The phonemes of the CMU dictionary and the weak vowel "ax", in lower case. A vowel may end in its stress:
/// 1 or 0.
namespace Phonemes {

/// The phoneme without its stress.
QString bare(const QString& phoneme);

bool isVowel(const QString& phoneme);
bool exists(const QString& phoneme);

} // namespace Phonemes
