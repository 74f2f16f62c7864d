#pragma once

#include "lessons/voice/Audio.h"
#include "lessons/voice/Take.h"

/// A song with its backing, and when each word is sung.
struct Performance {
    Audio audio;
    QList<Span> words;
};

/// Sings a syllable on each note, after the tune's last line as an introduction.
///
/// Each "~" in a word holds its last syllable over one more note. A line with one syllable too many starts on
/// the upbeat. A word without a vowel is a pure sound, made on its note. Throws a Failure when a line does
/// not fit.
Performance sing(const QList<SpokenWord>& words, const Tune& tune);

/// A word without a vowel, which is sung as its pure sound.
bool isSungAsPureSound(const SpokenWord& word);
