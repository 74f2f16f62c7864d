#pragma once

#include "lessons/voice/Audio.h"

/// A piece of speech and what it is to become.
struct Move {
    Span from;
    double seconds;
};

/// A pitch that the voice is to have at a moment of the original speech; between two it glides.
struct PitchPoint {
    double time;
    double hertz;
};

/// Gives speech other lengths and pitches, and keeps its sounds. The moves follow one another without gaps,
/// and the result holds just them. Without pitches, it keeps the voice's own.
Audio reshape(const Audio& speech, const QList<Move>& moves, const QList<PitchPoint>& pitches);
