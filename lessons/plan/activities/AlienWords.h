#pragma once

#include "lessons/plan/activities/Book.h"

/// Made-up words, as schools' phonics checks use them: a child who reads one has decoded it, for nobody can
/// know it by sight.
namespace AlienWords {

/// Adds a round for each of the book's made-up words, in which the child blends the name of an alien. A word
/// that needs a spelling not yet taught, or that the word list has, fails at its line.
void blend(Draft& draft, const Book& book);

} // namespace AlienWords
