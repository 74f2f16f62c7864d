#pragma once

#include "lessons/voice/Audio.h"

/// Synthetic music. A pitch is a MIDI note number: 60 is middle C.
namespace Instruments {

double hertz(double pitch);

/// A small bell that rings for that long.
Audio bell(int pitch, double seconds);

/// The sound effect of that name. Throws a Failure when there is none.
Audio effect(const QString& name);

} // namespace Instruments
