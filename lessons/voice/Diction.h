#pragma once

#include "lessons/voice/Speech.h"

/// The speech with its sounds as a child is to copy them: short vowels apart, some consonants from the same
/// words said by the recorded voice, a hum beneath "z" and "v", and "s" and "sh" in the colours of the pure
/// sounds.
Audio clearer(const Speech& speech, const Speech& recorded);

/// The speech with its short vowels opened or closed as far as a teacher's, where the voice blurs them.
Audio clearerVowels(const Speech& speech);
