#pragma once

#include "lessons/plan/activities/Draft.h"
#include "lessons/plan/stories/Story.h"

/// The rounds that practise a sentence of books.txt. It is always read aloud, so only one answer fits. A
/// sentence with a word that the child cannot read by then, nor has learnt by sight, fails at its line.
namespace SentenceRounds {

/// The story's sentence of that index among those that the child can read, counting round; -1 is the last.
const Story::Page& readableSentence(const Course& course, const Knowledge& known,
                                    const QList<Story::Page>& sentences, qsizetype index);

/// Supply its pictured word, against words that make no sense in its place.
void gap(Draft& draft, const Line& sentence, const Words& misfits, const Knowledge& known);

/// Put its words in order.
void order(Draft& draft, const Line& sentence, const Knowledge& known);

/// The same with a sentence of a story, under the scene that shows it.
void order(Draft& draft, const Story::Page& sentence, const Knowledge& known);

} // namespace SentenceRounds
