#pragma once

#include "lessons/plan/activities/Letter.h"

/// The words of all these letters, which are the ones whose pictures a beginner knows best.
Words allWords(const QList<Letter>& letters);

/// Hear a sound or a word, and pick the letter; earlier letters come back in between.
void planLetterQuiz(Draft& draft, const Letter& letter, const QList<Letter>& alphabet);

/// Pick the pictures that have the letter's sound.
void planPictureQuiz(Draft& draft, const Letter& letter, const QList<Letter>& alphabet);

/// Looks back on the latest letters: their forms, their pictures and the first words that they make.
void planLetterTextbook(Draft& draft, const Letter& letter, const QList<Letter>& alphabet);

/// Fill gaps and build words with the letters of the group that this letter ends.
void planLetterWorkbook(Draft& draft, const Letter& letter, const QList<Letter>& alphabet);
