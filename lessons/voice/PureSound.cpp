#include "lessons/voice/PureSound.h"

#include "lessons/voice/Diction.h"
#include "lessons/voice/HeldSound.h"
#include "lessons/voice/Phonemes.h"
#include "lessons/voice/Speech.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

/// The voice knows a consonant only beside a vowel. So it says the sound between two neighbours, and the
/// sound is cut out.
struct Recipe {
    const char* before;
    const char* after;
    double seconds; ///< How long the sound is drawn out; 0 for its natural length.
    Span share;     ///< The part of it, from 0 to 1, that the neighbours do not colour.
    double overrun; ///< Seconds kept beyond that.
    double fadeIn;
    double fadeOut;
    /// Where a stop begins and ends. The voice lets a voiced one run on into its vowel, so that its end is
    /// heard instead: where the vowel's voice sets in, or after a whisper of the vowel. A voiceless one
    /// begins just before its burst.
    enum class Stop { None, AtTheVowel, WithASoftVowel, FromTheBurst, WithACompactBurst } stop = Stop::None;
    const char* shaping = ""; ///< Effects of sox that the sound goes through, if any.
    /// The longest that a stop after the first sound stays closed, or 0 for as long as the voice keeps it.
    double closure = 0;
};

// clang-format off
// Said by itself, a short vowel comes out long and vague; from between "h" and "d", as in "had" and "hid", it
// keeps the length and the colour that it has in a word, and it ends as quickly as a speaker lets it go.
constexpr Recipe shortVowel    {"hh", "d",   0,    {0.1, 0.9},   0,     0.02,  0.045};
// The voice lets the second resonance of "i" sink by 400 Hz through its last third, towards "uh": only the
// part before it is kept.
constexpr Recipe shortI        {"hh", "d",   0,    {0.1, 0.7},   0,     0.02,  0.045};
constexpr Recipe longVowel     {"",   "",    0.4,  {0, 1},       0,     0.02,  0.08};
// Drawn out, "or" is heard as "ar" and "er" as "air": they keep the length that they have in "for" and "her".
constexpr Recipe rVowel        {"",   "",    0.25, {0, 1},       0,     0.02,  0.08};
// Before the open "o" of "pot", a voiceless stop keeps the puff of breath that tells "p" from "b"; "ch" is kept
// whole.
constexpr Recipe voicelessStop {"",   "aa1", 0,    {0, 1},       0,     0.002, 0.02};
// The voice hums for a moment as it closes the lips for "p" or the tongue for "k", long before the burst, so
// "p", "t" and "k" begin 20 ms before it; and it hums on beneath the breath of "p" as the vowel nears, where a
// child heard "b" or "k": that breath keeps only what lies above 300 Hz.
constexpr Recipe tongueStop    {"",   "aa1", 0,    {0, 1},       0,     0.002, 0.02,  Recipe::Stop::FromTheBurst};
constexpr Recipe lipStop       {"",   "aa1", 0,    {0, 1},       0,     0.002, 0.02,  Recipe::Stop::FromTheBurst,
                                "sinc -t 50 300"};
// A voiced stop with no recipe of its own: its voice is heard only as the mouth opens, so it keeps the very
// start of the vowel.
constexpr Recipe voicedStop    {"",   "ah1", 0,    {0, 1},       0.015, 0.002, 0.01,  Recipe::Stop::AtTheVowel};
// Before the "u" of "jug", "j" was heard as "zh" or "sh"; before the "a" of "jam" it is let go with its buzz.
constexpr Recipe affricate     {"",   "ae1", 0,    {0, 1},       0.015, 0.002, 0.01,  Recipe::Stop::AtTheVowel};
// The voice lets "b" and "d" go so softly that the start of their vowel was the loudest of them: it is kept
// 10 dB softer.
constexpr Recipe softStop      {"",   "ah1", 0,    {0, 1},       0.015, 0.002, 0.01,  Recipe::Stop::WithASoftVowel};
// The voice lets "g" go with 40 ms of breath as broad as a hiss before its vowel, and hums beneath its closure
// as loud as it lets go. A speaker's "g" bursts with a peak near 2 kHz, where the back of the tongue leaves the
// roof of the mouth, and its vowel follows within 30 ms: the hum is kept at half its loudness, the burst for
// 28 ms in that colour, and then the first 20 ms of the voice.
constexpr Recipe velarStop     {"",   "ah1", 0,    {0, 1},       0.02,  0.002, 0.01,  Recipe::Stop::WithACompactBurst,
                                "equalizer 2000 1q +6 treble -8 4000"};
// "qu" begins as "k" does, 20 ms before its burst.
constexpr Recipe firstBlend    {"",   "ah1", 0.4,  {0, 1},       0,     0.002, 0.05,  Recipe::Stop::FromTheBurst};
// Drawn out, the voice closes the mouth for the "k" of "nk" for more than a tenth of a second, as if "ng" and "k"
// were two sounds: a speaker closes it for no longer than in a word.
constexpr Recipe lastBlend     {"ih", "",    0.5,  {0, 1},       0.03,  0.02,  0.05,  Recipe::Stop::None,  "", 0.06};

// The voice says each sound in three parts: the way in from the sound before, the sound itself, and the way out
// into the next, and it holds each part steady for as long as it is drawn out. A held sound is the part that is the
// sound, found by measuring the resonances through it, and it is drawn out so far that it lasts as long as a
// teacher holds it: around it, "l" comes in from a vowel with its first resonance 180 Hz higher, "r" goes out with
// its third 1 kHz higher, "y" ends in the next vowel and "n" in a burst of it, and the hum of "dh" steps up and
// down by 8 dB. The voice holds "ng" as it holds "m", but begins it after an "i" with its second resonance up near
// the third, where the back of the tongue meets the roof of the mouth. The hums and glides set in over 30 ms, as a
// voice does: set in at once, "m" was heard as "w". A tongue closed behind the teeth takes some of "n" away near
// 1.8 kHz, as closed lips take some of "m" away lower down; the voice's "n" was heard as "m" until it was taken
// down 6 dB there.
const QHash<QString, Recipe> heldConsonants{
    {"l",  {"aa", "aa1", 0.6,  {0.42, 0.65}, 0,     0.03,  0.02}},
    {"r",  {"aa", "aa1", 0.6,  {0.22, 0.56}, 0,     0.03,  0.02}},
    {"m",  {"ih", "ih1", 0.6,  {0.52, 0.78}, 0,     0.03,  0.02}},
    {"n",  {"ih", "ih1", 0.6,  {0.30, 0.72}, 0,     0.03,  0.02,  Recipe::Stop::None, "equalizer 1800 1q -6"}},
    {"ng", {"ih", "ih1", 0.6,  {0.03, 0.27}, 0,     0.03,  0.02}},
    {"y",  {"aa", "aa1", 0.3,  {0.31, 0.57}, 0,     0.03,  0.02}},
    // The hiss and the hum of "z" and "zh": drawn out, the voice lets the hiss come and go with its pitch, as a
    // buzz's does.
    {"s",  {"aa", "aa1", 0.6,  {0.08, 0.30}, 0,     0.01,  0.02}},
    {"sh", {"aa", "aa1", 0.6,  {0.20, 0.62}, 0,     0.01,  0.02}},
    {"dh", {"aa", "aa1", 0.6,  {0.37, 0.73}, 0,     0.01,  0.02}},
};
// clang-format on

/// A buzz swells in as its hiss does, the hum with it.
constexpr double buzzSwell = 0.03;
constexpr double buzzDying = 0.03;
/// The air of a buzz rushes through in puffs, with each pulse of the hum: the voice hums its "dh" at 83 Hz.
const QString buzzPulses = "tremolo 83 60";

/// The hiss that each buzz cut from the voice has above its hum, and its share of the loudness.
const QHash<QString, std::pair<QString, double>> buzzes{{"z", {"s", 0.6}}, {"zh", {"sh", 0.6}}};

bool isShortVowel(const QStringList& phonemes)
{
    static const QStringList shortVowels{"aa", "ae", "ah", "ax", "eh", "ih", "uh"};
    return phonemes.size() == 1 && shortVowels.contains(phonemes.first());
}

/// How each stop said by itself is cut from the voice.
const QHash<QString, const Recipe*> stops{{"p", &lipStop},    {"t", &tongueStop},    {"k", &tongueStop},
                                          {"b", &softStop},   {"d", &softStop},      {"g", &velarStop},
                                          {"jh", &affricate}, {"ch", &voicelessStop}};

const Recipe& recipeFor(const QStringList& phonemes)
{
    if (const auto held = heldConsonants.find(phonemes.join(' ')); held != heldConsonants.end())
        return *held;
    const auto lastIsOneOf = [&](const char* list) {
        return QString(list).split(' ').contains(phonemes.last());
    };
    if (isShortVowel(phonemes))
        return phonemes.first() == "ih" ? shortI : shortVowel;
    if (std::ranges::any_of(phonemes, Phonemes::isVowel)) {
        return lastIsOneOf("r l er") ? rVowel : longVowel;
    }
    if (phonemes.size() > 1)
        return lastIsOneOf("l r w y") ? firstBlend : lastBlend;
    return *stops.value(phonemes.last(), &voicedStop);
}

/// Where a stop bursts: the first hundredth of a second in which its noise above 1 kHz is nearly as strong as
/// it gets.
double burstOf(const Audio& speech, Span span)
{
    constexpr double nearly = 0.3;
    constexpr double step = 0.01;
    const QList<double> levels = speech.cut(span).filtered("sinc -t 50 1000").envelope();
    if (levels.isEmpty())
        return span.start;
    const double strongest = std::ranges::max(levels);
    return span.start
           + double(std::ranges::find_if(levels, [&](double level) { return level >= strongest * nearly; })
                    - levels.begin())
                 * step;
}

/// A voiced stop as a teacher says it: its hum and its burst, and then the first moment of the vowel, much
/// softer, so that a child hears "b", not "buh".
Audio voicedRelease(const Audio& speech, Span closure, double vowel, double stub)
{
    constexpr double after = 0.015;
    constexpr double join = 0.003;
    constexpr double stubGain = 0.3;
    const double burst = burstOf(speech, {closure.start, vowel});
    Audio release = speech.cut({closure.start, std::min(burst + after, vowel)}).fade(0, join);
    return release.mix(speech.cut({vowel, vowel + stub}).fade(join, stub), release.seconds(), stubGain);
}

/// When the voice sets in after the moment: the first thousandth of a second from which the hum below 300 Hz,
/// over a hundredth, is half as strong as it gets.
double voiceOnset(const Audio& speech, double after)
{
    constexpr double half = 0.5;
    constexpr double step = 0.001;
    constexpr double window = 0.01;
    constexpr double within = 0.08;
    const Audio hum = speech.cut({after, after + within + window}).filtered("sinc -t 50 -300");
    QList<double> levels;
    for (double start = 0; start + window <= hum.seconds(); start += step)
        levels.append(hum.cut({start, start + window}).envelope().value(0));
    if (levels.isEmpty())
        return after;
    const double strongest = std::ranges::max(levels);
    return after
           + double(std::ranges::find_if(levels, [&](double level) { return level >= strongest * half; })
                    - levels.begin())
                 * step;
}

/// A "g" as a teacher says it: its hum, softer, its burst with the colour of the tongue, and the first moment
/// of its vowel.
Audio velarRelease(const Audio& speech, Span closure, double vowel, double stub, const QString& colour)
{
    constexpr double humGain = 0.5;
    constexpr double before = 0.015;
    constexpr double burstSeconds = 0.0285;
    constexpr double join = 0.003;
    const double burst = burstOf(speech, {closure.start, vowel});
    const double voice = voiceOnset(speech, burst);
    const Audio hum = speech.cut({closure.start, burst - before});
    const Audio release = speech.cut({burst - before, burst + burstSeconds}).filtered(colour).fade(0, join);
    return Audio()
        .mix(hum, 0, humGain)
        .mix(release, hum.seconds())
        .mix(speech.cut({voice, voice + stub}).fade(join, stub), hum.seconds() + release.seconds());
}

/// When the vowel after the moment sets in: the first hundredth of a second in which its lowest resonance is
/// nearly as strong as it gets.
double vowelOnset(const Audio& speech, double after)
{
    constexpr double nearly = 0.3;
    constexpr double step = 0.01;
    constexpr double vowelSeconds = 0.25;
    const QList<double> levels = speech.filtered("sinc -t 50 300-1200").envelope();
    const auto first = levels.begin() + std::min(qsizetype(after / step), levels.size());
    const auto last = first + std::min(qsizetype(vowelSeconds / step), levels.end() - first);
    if (first == last)
        return after;
    const double strongest = *std::max_element(first, last);
    return double(std::find_if(first, last, [&](double level) { return level >= strongest * nearly; })
                  - levels.begin())
           * step;
}

/// The sound within the span, whose phones begin at `first`, with each stop after its first phone closed for
/// no longer than `longest`.
Audio withShortClosures(const Speech& speech, Span span, qsizetype first, double longest)
{
    static const QStringList stops{"p", "t", "k", "b", "d", "g"};
    Audio sound;
    double from = span.start;
    for (qsizetype index = first + 1; index < speech.phones.size(); ++index) {
        const Span phone = speech.phones[index].span;
        if (phone.start >= span.end || !stops.contains(speech.phones[index].name))
            continue;
        const double burst = burstOf(speech.audio, phone);
        if (burst - phone.start <= longest)
            continue;
        sound.mix(speech.audio.cut({from, phone.start + longest / 2}), sound.seconds());
        from = burst - longest / 2;
    }
    return sound.mix(speech.audio.cut({from, span.end}), sound.seconds());
}

Audio cutOut(const QStringList& phonemes)
{
    constexpr double naturalStretch = 1.3;
    const Recipe& recipe = recipeFor(phonemes);
    const QStringList before = QString(recipe.before).split(' ', Qt::SkipEmptyParts);
    const QStringList after = QString(recipe.after).split(' ', Qt::SkipEmptyParts);
    const SpokenWord carrier{"sound", before + phonemes + after};

    const auto spanIn = [&](const Speech& speech) {
        const Span whole{speech.phones[before.size()].span.start,
                         speech.phones[before.size() + phonemes.size() - 1].span.end};
        return Span{std::lerp(whole.start, whole.end, recipe.share.start),
                    std::lerp(whole.start, whole.end, recipe.share.end) + recipe.overrun};
    };
    Speech speech = Speech::say({carrier}, naturalStretch);
    if (recipe.seconds > 0)
        speech = Speech::say({carrier}, naturalStretch * recipe.seconds / spanIn(speech).length());
    if (isShortVowel(phonemes))
        speech.audio = clearerVowels(speech);
    Span span = spanIn(speech);
    if (recipe.stop == Recipe::Stop::FromTheBurst) {
        constexpr double beforeTheBurst = 0.02;
        span.start = std::max(span.start, burstOf(speech.audio, span) - beforeTheBurst);
    } else if (recipe.stop != Recipe::Stop::None) {
        const double vowel = vowelOnset(speech.audio, span.start);
        if (recipe.stop == Recipe::Stop::WithASoftVowel)
            return voicedRelease(speech.audio, span, vowel, recipe.overrun)
                .fade(recipe.fadeIn, recipe.fadeOut);
        if (recipe.stop == Recipe::Stop::WithACompactBurst)
            return velarRelease(speech.audio, span, vowel, recipe.overrun, recipe.shaping)
                .fade(recipe.fadeIn, recipe.fadeOut);
        span.end = vowel + recipe.overrun;
    }
    Audio sound = recipe.closure > 0 ? withShortClosures(speech, span, before.size(), recipe.closure)
                                     : speech.audio.cut(span);
    if (const QString shaping = clearerHiss(phonemes.join(' ')) + recipe.shaping; !shaping.isEmpty())
        sound = sound.filtered(shaping);
    return sound.fade(recipe.fadeIn, recipe.fadeOut);
}

QString describe(const QStringList& phonemes)
{
    const Recipe& recipe = recipeFor(phonemes);
    QString text = QString("cut from %1 _ %2, %3 s, %4 to %5 + %6 s, fades %7 and %8 s, stop %9; %10%11")
                       .arg(recipe.before, recipe.after)
                       .arg(recipe.seconds)
                       .arg(recipe.share.start)
                       .arg(recipe.share.end)
                       .arg(recipe.overrun)
                       .arg(recipe.fadeIn)
                       .arg(recipe.fadeOut)
                       .arg(int(recipe.stop))
                       .arg(clearerHiss(phonemes.join(' ')), recipe.shaping);
    if (recipe.closure > 0)
        text += QString(", closed for at most %1 s").arg(recipe.closure);
    return text;
}

/// A sound made from the shape of the mouth, or else cut from the voice.
Audio madeOrCut(const QString& name, const QStringList& phonemes)
{
    if (const std::optional<QString> hiss = HeldSound::recipe(name))
        return HeldSound::make(*hiss);
    return cutOut(phonemes);
}

QString recipeOf(const QString& name, const QStringList& phonemes)
{
    return HeldSound::recipe(name).value_or(describe(phonemes));
}

} // namespace

QString clearerHiss(const QString& phoneme)
{
    // The voice gives both their energy at 3 to 5 kHz, a child hears "s" far above "sh".
    static const QHash<QString, QString> shapings{{"s", "equalizer 3800 1.5q -12 equalizer 6800 1q +8"},
                                                  {"sh", "lowpass 5500 equalizer 7000 1q -8"}};
    return shapings.value(phoneme);
}

Audio sayPureSound(const QStringList& phonemes)
{
    const auto buzz = buzzes.find(phonemes.join(' '));
    if (buzz == buzzes.end())
        return madeOrCut(phonemes.join(' '), phonemes);
    constexpr double humLoudness = 0.1;
    const auto& [hiss, share] = *buzz;
    return cutOut({"dh"})
        .level(humLoudness)
        .mix(cutOut({hiss}).filtered(buzzPulses).level(humLoudness), 0, share)
        .fade(buzzSwell, buzzDying);
}

QString pureSoundRecipe(const QStringList& phonemes)
{
    const auto buzz = buzzes.find(phonemes.join(' '));
    if (buzz == buzzes.end())
        return recipeOf(phonemes.join(' '), phonemes);
    return QString("%1\nand at %2 of its loudness\n%3\nin puffs, %4\nswelling in %5 s and dying away in %6 s")
        .arg(describe({"dh"}))
        .arg(buzz->second)
        .arg(describe({buzz->first}), buzzPulses)
        .arg(buzzSwell)
        .arg(buzzDying);
}
