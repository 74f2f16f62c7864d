#pragma once

#include "lessons/plan/activities/Draft.h"
#include "lessons/plan/stories/Story.h"

/// The rounds that practise a sentence of books.txt. It is always read aloud, so only one answer fits.
namespace SentenceRounds {

/// Supply its pictured word, against two of the others.
void gap(Draft& draft, const Line& sentence, const Words& others);

/// Put its words in order.
void order(Draft& draft, const Line& sentence);

/// The same with a sentence of a story, under the scene that shows it.
void order(Draft& draft, const Story::Page& sentence);

} // namespace SentenceRounds
