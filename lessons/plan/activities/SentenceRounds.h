#pragma once

#include "lessons/plan/activities/Draft.h"

/// The rounds that practise a sentence of books.txt. It is always read aloud, so only one answer fits.
namespace SentenceRounds {

/// Supply its pictured word, against two of the others.
void gap(Draft& draft, const Line& sentence, const Words& others);

/// Put its words in order.
void order(Draft& draft, const Line& sentence);

} // namespace SentenceRounds
