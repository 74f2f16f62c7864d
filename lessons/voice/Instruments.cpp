#include "lessons/voice/Instruments.h"

#include "lessons/tools/Failure.h"

#include <cmath>

namespace {

Audio synthesise(const QString& effects)
{
    return Audio::fromSox("-n", effects.split(' '));
}

Audio chime(std::initializer_list<int> pitches, double step, double ring)
{
    Audio sound;
    for (int index = 0; const int pitch : pitches)
        sound.mix(Instruments::bell(pitch, ring), step * index++);
    return sound;
}

} // namespace

double Instruments::hertz(double pitch)
{
    constexpr double concertA = 440;
    constexpr int concertAPitch = 69;
    return concertA * std::exp2((pitch - concertAPitch) / 12);
}

Audio Instruments::bell(int pitch, double seconds)
{
    return synthesise(QString("synth %1 sine %2 sine %3 remix 1v0.4,2v0.1 fade t 0.004 %1 %4 fade t 0 %1 %4")
                          .arg(seconds)
                          .arg(hertz(pitch))
                          .arg(hertz(pitch + 12))
                          .arg(seconds - 0.005));
}

Audio Instruments::effect(const QString& name)
{
    if (name == "right")
        return chime({76, 79, 84}, 0.08, 0.4);
    if (name == "wrong")
        return chime({60, 57}, 0.16, 0.3);
    if (name == "cheer")
        return chime({72, 76, 79, 84, 79, 84, 88, 91}, 0.11, 0.7);
    if (name == "tap")
        return bell(81, 0.08);
    if (name == "page")
        return synthesise("synth 0.28 pinknoise highpass 900 fade h 0.1 0.28 0.16");
    throw Failure(name, "there is no such effect");
}
