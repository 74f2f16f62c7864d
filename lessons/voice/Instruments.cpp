/*
 * Builds all its music and effects from tones, plucked strings and noise that sox synthesises. A
 * Player turns pitches into notes of one length and loudness and mixes them into a growing Audio.
 * The backing lays bass, guitar, shaker and bells over one another against a single running start
 * time, while the effects are short runs of bells or a burst of noise.
 */
#include "lessons/voice/Instruments.h"

#include "lessons/tools/Failure.h"

#include <QHash>

#include <cmath>

namespace {

constexpr int octave = 12;

Audio synthesise(const QString& effects)
{
    return Audio::fromSox("-n", "synth " + effects);
}

Audio bell(int pitch, double seconds)
{
    // The tone an octave up is a quarter as loud as the first, and together they reach at most
    // half of full scale. The two fades over the whole length multiply, so the note dies away
    // faster than with one.
    return synthesise(QString("%1 sine %2 sine %3 remix 1v0.4,2v0.1")
                          .arg(seconds)
                          .arg(Instruments::hertz(pitch))
                          .arg(Instruments::hertz(pitch + octave)))
        .fade(0.004, seconds)
        .fade(0, seconds);
}

Audio string(int pitch, double seconds)
{
    return synthesise(QString("%1 pluck %2 gain -8 lowpass 2500").arg(seconds).arg(Instruments::hertz(pitch)))
        .fade(0.002, seconds / 2);
}

/// An instrument that synthesises each of its pitches only once.
class Player {
public:
    Player(Audio (*instrument)(int, double), double seconds, double gain)
        : m_instrument(instrument)
        , m_seconds(seconds)
        , m_gain(gain)
    {
    }

    /// Plays the pitches almost together, as a hand strums them.
    void play(Audio& music, const QList<int>& pitches, double at)
    {
        constexpr double strum = 0.012;
        for (const int pitch : pitches) {
            // The length is fixed for each Player, so the pitch alone is enough of a key.
            if (!m_notes.contains(pitch))
                m_notes.insert(pitch, m_instrument(pitch, m_seconds));
            music.mix(m_notes[pitch], at, m_gain);
            at += strum;
        }
    }

private:
    Audio (*m_instrument)(int, double);
    double m_seconds;
    double m_gain;
    QHash<int, Audio> m_notes;
};

Audio chime(std::initializer_list<int> pitches, double step, double ring)
{
    Audio sound;
    // The bells overlap: with a step of 0.08 and a ring of 0.4, three of them start at 0, 0.08 and
    // 0.16 s.
    for (int index = 0; const int pitch : pitches)
        sound.mix(bell(pitch, ring), step * index++);
    return sound;
}

} // namespace

double Instruments::hertz(double pitch)
{
    constexpr double concertA = 440;
    constexpr int concertAPitch = 69;
    // The pitch is a double, so the division keeps its fraction: 60 gives 440 times 2 to the power
    // of -0.75, about 261.6 Hz.
    return concertA * std::exp2((pitch - concertAPitch) / octave);
}

Audio Instruments::backing(const Tune& tune)
{
    const double beat = tune.secondsPerBeat();
    Player bass(string, 1.8 * beat, 1);
    Player guitar(string, beat, 0.45);
    Player bells(bell, 1.2 * beat, 0.5);
    const Audio shaker = synthesise("0.07 whitenoise highpass 5000 gain -20").fade(0.01, 0.06);

    Audio music;
    double start = 0;
    for (const Tune::Line& line : tune.lines) {
        for (int count = 0; count < Tune::Line::beats; ++count) {
            // Whole-number division shares the beats among the chords: of two, the second takes
            // over halfway through the line. Each line needs at least one chord.
            const QList<int>& chord = line.chords[count * line.chords.size() / Tune::Line::beats];
            const double at = start + count * beat;
            if (count % 2 == 0)
                bass.play(music, {chord.first() - octave}, at);
            else
                guitar.play(music, chord, at);
            music.mix(shaker, at + beat / 2);
        }
        // The bells play the melody above the singer, where children can join in.
        for (double at = start; const Tune::Note& note : line.notes) {
            bells.play(music, {note.pitch + 2 * octave}, at);
            at += note.beats * beat;
        }
        start += Tune::Line::beats * beat;
    }
    // By now the start is the end of the last line, so this chord rings on after it.
    Player(string, 3 * beat, 0.6).play(music, tune.lines.last().chords.last(), start);
    return music;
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
        return synthesise("0.28 pinknoise highpass 900 fade h 0.1 0.28 0.16");
    throw Failure(name, "there is no such effect");
}
