#pragma once

#include "lessons/plan/activities/Draft.h"

/// The rounds that practise one word. Wrong choices come from `others` or from the spellings that are
/// `known`.
namespace WordRounds {

/// Sound it out, then blend it.
void blend(Draft& draft, const Word& word, const QList<Pattern>& patterns = {});

/// The same with a made-up word, the name of the alien in its picture. It counts as nobody's practice, so
/// `word` need not outlive the call.
void blendMadeUp(Draft& draft, const Word& word);

/// Build it from its graphemes, with two wrong ones among them.
void build(Draft& draft, const Word& word, const QList<Spelling>& known);

/// Supply its grapheme of that index.
void gap(Draft& draft, const Word& word, qsizetype missing, const QList<Spelling>& known);

void hearAndPickPicture(Draft& draft, const Word& word, const Words& others);
void readAndPickPicture(Draft& draft, const Word& word, const Words& others);

/// Pick it in writing for its picture, among the others that are spelt most like it.
void pickWord(Draft& draft, const Word& word, const Words& others);

/// Match the first three words that differ clearly to their pictures.
void match(Draft& draft, const Words& words);

/// Pick the pictures of the `right` words, which have the spelling's sound.
void pickBySound(Draft& draft, const Spelling& spelling, const Words& right, const Words& others);

/// The first `count` of the others in which nobody would hear the spelling's sound, and that nobody would
/// take for one of the words `beside`.
Words lacking(Draft& draft, const Spelling& spelling, const Words& others, qsizetype count,
              const Words& beside = {});

} // namespace WordRounds
