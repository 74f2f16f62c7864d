#pragma once

#include "lessons/voice/Speech.h"

/// The speech with its sounds as a child is to copy them: short vowels apart, a hum beneath "z" and "v",
/// "s" and "sh" in the colours of the pure sounds, and a bright burst for "t".
Audio clearer(const Speech& speech);

/// The speech with its short vowels opened or closed as far as a teacher's, where the voice blurs them.
Audio clearerVowels(const Speech& speech);
