#pragma once

#include "lessons/voice/Audio.h"

/// One speech sound, or a few run together, as a teacher says them: with no "uh" after a consonant.
Audio sayPureSound(const QStringList& phonemes);

/// All that goes into the sound beside its phonemes, to key it by.
QString pureSoundRecipe(const QStringList& phonemes);

/// The filter that makes a hiss clearer: "s" bright above 5 kHz, "sh" dark above. Empty for other phonemes.
QString clearerHiss(const QString& phoneme);
