#pragma once

#include "lessons/plan/Course.h"

/// What keeps a wrong choice from being right as well. Each errs on the side of calling two things alike.
namespace Fairness {

/// Whether a child could hear or see the spelling's sound in the word, or in another name for its picture.
bool mayHave(const Course& course, const Word& word, const Spelling& spelling);

/// Whether a child could hear the spelling's sound in the word, or in another name for its picture that the
/// word list knows. Unlike `mayHave`, it does not guess from the letters of a name that the list lacks.
bool mayBeHeard(const Course& course, const Word& word, const Spelling& spelling);

/// Whether either word's picture could be taken for the other word, or the two sound the same.
bool alike(const Word& one, const Word& other);

/// Whether the two look the same, or one's sound is or holds the other's, as "x" holds "k" and "s".
bool alike(const Spelling& one, const Spelling& other);

} // namespace Fairness
