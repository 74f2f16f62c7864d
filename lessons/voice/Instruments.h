#pragma once

#include "lessons/voice/Audio.h"
#include "lessons/voice/Take.h"

/// Synthetic music. A pitch is a MIDI note number.
namespace Instruments {

double hertz(double pitch);

/// The accompaniment of these lines, and a closing chord.
Audio backing(const Tune& tune);

/// The sound effect of that name. Throws a Failure when there is none.
Audio effect(const QString& name);

} // namespace Instruments
