#pragma once

#include "lessons/voice/Audio.h"

/// One speech sound, or a few run together, as a teacher says them: with no "uh" after a consonant.
Audio sayPureSound(const QStringList& phonemes);
