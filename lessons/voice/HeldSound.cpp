#include "lessons/voice/HeldSound.h"

#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"

#include <QHash>
#include <QTemporaryDir>

#include <array>
#include <optional>

namespace {

/// A resonance of the mouth.
struct Resonance {
    double hertz;
    double bandwidth;
};

/// How loud a sound is at a frequency, in dB; between two points it changes evenly.
struct Colour {
    double hertz;
    double decibels;
};

/// The first four resonances of the mouth.
using Mouth = std::array<Resonance, 4>;

/// A held sound: the voice through the shape of the mouth, a noise of its own colour, or both.
struct Shape {
    double seconds;
    std::optional<Mouth> mouth;
    QList<Colour> hiss;
    /// How loud the hiss is beside the voice, and how much of it comes and goes with each pulse of the voice.
    double hissDecibels = 0;
    double pulsing = 0;
};

// The voice of the course gives "f" and "th" as bright a hiss as "s", so a child hears "th" as "s". Noise of
// their own colour makes them soft and flat from 1.5 kHz up, "th" a little brighter than "f".
const QList<Colour> fHiss{{0, -28}, {600, -12}, {1200, -2}, {2000, 0}, {8000, -2}};
const QList<Colour> thHiss{{0, -30}, {900, -14}, {1600, -2}, {2500, 0}, {8000, -3}};
// Drawn out, the voice lets the hiss of "s" and "sh" come and go with its pitch, as if it buzzed: they are
// noise of the colour that it gives them, "s" bright above 5 kHz and "sh" hushed from 2.5 kHz up.
const QList<Colour> sHiss{{0, -45},    {1250, -47}, {2250, -45}, {2750, -33}, {3250, -29},
                          {3750, -15}, {4250, -14}, {4750, -10}, {5250, -11}, {5750, -5},
                          {6250, -6},  {6750, -3},  {7250, 0},   {8000, 0}};
const QList<Colour> shHiss{{0, -42},    {750, -45},  {1250, -37}, {1750, -27}, {2250, -10}, {2750, 0},
                           {3250, -5},  {3750, -7},  {4250, -14}, {4750, -12}, {5250, -15}, {5750, -13},
                           {6250, -17}, {6750, -25}, {7250, -29}, {8000, -45}};
// "h" is a breath through the mouth of the vowel after it, here the "o" of "hot": the voice lets it come and
// go with its pitch too.
const QList<Colour> hHiss{{0, -8},     {250, -4},   {750, -7},   {1250, 0},   {1750, -11}, {2250, -15},
                          {2750, -8},  {3250, -6},  {3750, -4},  {4250, -13}, {4750, -11}, {5250, -12},
                          {5750, -15}, {6250, -17}, {6750, -15}, {7250, -14}, {8000, -40}};

// Held from the voice of the course, "w" was heard as "l": it is made from the resonances that the voice
// gives it at its closest. "v" and "dh" are a voice through a nearly closed mouth, with little of the second
// resonance and above, and the hiss of "f" or "th" where the lip or the tongue nearly closes it; the air
// rushes through in puffs, with each pulse of the voice. "dh" has the least hiss of all.
const QHash<QString, Shape> shapes{
    {"w", {0.3, Mouth{{{330, 100}, {640, 200}, {2400, 300}, {3400, 400}}}, {}}},
    {"f", {0.6, {}, fHiss}},
    {"th", {0.6, {}, thHiss}},
    {"s", {0.6, {}, sHiss}},
    {"sh", {0.6, {}, shHiss}},
    {"hh", {0.3, {}, hHiss}},
    {"v", {0.6, Mouth{{{250, 80}, {1100, 150}, {2300, 250}, {3300, 350}}}, fHiss, 0, 0.6}},
    {"dh", {0.6, Mouth{{{280, 80}, {1500, 150}, {2500, 250}, {3500, 350}}}, thHiss, -8, 0.6}},
};

// A voice breathes a little as it hums, and the voice of the course is bright, with less of the lowest
// resonance than a throat gives.
constexpr double breathiness = -15;
const QList<Colour> brightness{{0, -12}, {350, -6}, {700, 0}, {2500, 4}, {4000, 14}, {7500, 20}};

/// The pitch of the voice of the course, sinking a little as a speaker's does.
constexpr double pitch = 100;
constexpr double lastPitch = 94;

/// The gain of the colour at the frequency x, as a formula of praat.
QString gainFormula(const QList<Colour>& colour)
{
    QString formula = QString::number(colour.last().decibels);
    for (qsizetype index = colour.size() - 1; index > 0; --index) {
        const Colour& low = colour[index - 1];
        const Colour& high = colour[index];
        formula = QString("if x < %1 then %2 + %3 * (x - %4) else %5 fi")
                      .arg(high.hertz)
                      .arg(low.decibels)
                      .arg((high.decibels - low.decibels) / (high.hertz - low.hertz))
                      .arg(low.hertz)
                      .arg(formula);
    }
    return formula;
}

/// The voice through the mouth.
QString voiced(const Shape& shape, const Mouth& mouth)
{
    constexpr double voicing = 60;
    constexpr double flutter = 0.2;
    QString program = QString("Create KlattGrid: \"voice\", 0, %1, %2, 0, 0, 0, 0, 0, 0\n"
                              "Add pitch point: 0, %3\nAdd pitch point: %1, %4\nAdd flutter point: 0, %5\n"
                              "Add voicing amplitude point: 0, %6\nAdd aspiration amplitude point: 0, %7\n")
                          .arg(shape.seconds)
                          .arg(mouth.size())
                          .arg(pitch)
                          .arg(lastPitch)
                          .arg(flutter)
                          .arg(voicing)
                          .arg(voicing + breathiness);
    for (int number = 1; const Resonance& formant : mouth) {
        program += QString("Add oral formant frequency point: %1, 0, %2\n"
                           "Add oral formant bandwidth point: %1, 0, %3\n")
                       .arg(number++)
                       .arg(formant.hertz)
                       .arg(formant.bandwidth);
    }
    program += QString("To Sound\nResample: %1, 50\n").arg(Audio::rate);
    // Where the mouth is nearly closed, the hiss gives the sound its brightness.
    if (shape.hiss.isEmpty())
        program += QString("Filter (formula): \"self * 10 ^ ((%1) / 20)\"\n").arg(gainFormula(brightness));
    return program;
}

/// A noise of the colour of the hiss; beside a voice, it swells with each of its pulses.
QString hissed(const Shape& shape)
{
    const QString noise =
        shape.pulsing > 0
            ? QString("randomGauss(0, 0.1) * (1 - %1 + %1 * 2 * max(0, sin(2 * pi * (%2 + (%3 - "
                      "%2) * x / %4) * x)) ^ 2)")
                  .arg(shape.pulsing)
                  .arg(pitch)
                  .arg(lastPitch)
                  .arg(2 * shape.seconds)
            : QString("randomGauss(0, 0.1)");
    return QString("Create Sound from formula: \"noise\", 1, 0, %1, %2, \"%3\"\n"
                   "Filter (formula): \"self * 10 ^ ((%4) / 20)\"\n")
        .arg(shape.seconds)
        .arg(Audio::rate)
        .arg(noise, gainFormula(shape.hiss));
}

/// The voice and the hiss together, each brought to a peak of its own first.
QString buzzed(const Shape& shape)
{
    return hissed(shape)
           + QString("Scale peak: 0.5\nFormula: \"self * 10 ^ (%1 / 20)\"\nhiss = selected(\"Sound\")\n")
                 .arg(shape.hissDecibels)
           + voiced(shape, *shape.mouth)
           + "Scale peak: 0.5\nvoice = selected(\"Sound\")\nselectObject: hiss\n"
             "Formula: \"self + object[voice, col]\"\n";
}

/// A hiss swells in and dies away as a speaker's breath does.
QString swelling(const Shape& shape)
{
    constexpr double swell = 0.03;
    constexpr double dying = 0.03;
    return QString("Formula: \"self * min(1, min(x / %1, (%2 - x) / %3)) ^ 2\"\n")
        .arg(swell)
        .arg(shape.seconds)
        .arg(dying);
}

} // namespace

std::optional<QString> HeldSound::recipe(const QString& phoneme)
{
    const auto shape = shapes.find(phoneme);
    if (shape == shapes.end())
        return std::nullopt;
    // The noise is the same at every build.
    return "random_initializeWithSeedUnsafelyButPredictably (1)\n"
           + (shape->hiss.isEmpty() ? voiced(*shape, *shape->mouth)
                                    : (shape->mouth ? buzzed(*shape) : hissed(*shape)) + swelling(*shape))
           + "Scale peak: 0.5\nSave as raw 16-bit little-endian file: \"held.raw\"\n";
}

Audio HeldSound::make(const QString& recipe)
{
    constexpr double fadeIn = 0.01;
    constexpr double fadeOut = 0.02;
    const QTemporaryDir folder;
    Files::writeScratch(folder.filePath("held.praat"), recipe.toUtf8());
    Program::run("praat_nogui", {"--no-pref-files", "--no-plugins", "--run", folder.filePath("held.praat")});
    return Audio::fromPcm(Files::read(folder.filePath("held.raw"))).fade(fadeIn, fadeOut);
}
