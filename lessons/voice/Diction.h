#pragma once

#include "lessons/voice/Speech.h"

/// The speech with its consonants as a child is to copy them: a hum beneath "z" and "v", and "s" and "sh" in
/// the colours of the pure sounds.
Audio clearer(const Speech& speech);
