#pragma once

#include "lessons/voice/Speech.h"

/// The speech with its sounds as a child is to copy them: short vowels apart, a softer "m" and "n" at the
/// start of a word, a hum beneath "z" and "v", "s" and "sh" in the colours of the pure sounds, a bright burst
/// for "t", no hum beneath a "p", "t" or "k" that no vowel follows, and a vowel at the start that swells in.
Audio clearer(const Speech& speech);

/// The speech with its short vowels opened or closed as far as a teacher's, where the voice blurs them.
Audio clearerVowels(const Speech& speech);

/// The speech with the lengths that a speaker gives its sounds where the voice draws them out: a word's first
/// "r", and a vowel before a voiceless sound that ends the word.
Speech spokenLengths(const Speech& speech);

/// The speech with some of its consonants taken from the same words said by the voice cut from recordings,
/// at the same times; as it was, should the two voices say other phones.
Audio withRecordedConsonants(const Speech& speech, const Speech& recorded);
