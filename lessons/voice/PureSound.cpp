#include "lessons/voice/PureSound.h"

#include "lessons/voice/Diction.h"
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
    /// The voice lets a stop run on into its vowel, so that its end is heard instead: where the vowel's voice
    /// sets in.
    bool endsAtTheVowel = false;
};

// clang-format off
// Said by itself, a short vowel comes out long and vague; from between "h" and "d", as in "had" and "hid", it
// keeps the length and the colour that it has in a word.
constexpr Recipe shortVowel    {"hh", "d",   0,    {0.1, 0.9},   0,     0.02,  0.06};
constexpr Recipe longVowel     {"",   "",    0.4,  {0, 1},       0,     0.02,  0.08};
// Drawn out, "or" is heard as "ar" and "er" as "air": they keep the length that they have in "for" and "her".
constexpr Recipe rVowel        {"",   "",    0.25, {0, 1},       0,     0.02,  0.08};
// A held sound keeps a little of its way in and out, which tells "l" from "y" and "z" from "s".
constexpr Recipe held          {"aa", "aa1", 0.6,  {0.2, 0.8},   0,     0.04,  0.12};
// Where the tongue closes the mouth for "n" is heard as it comes from an "i", which "m" does without.
constexpr Recipe nasal         {"ih", "ih1", 0.6,  {0.2, 0.8},   0,     0.04,  0.12};
// "ng" is held as it ends "song": the back of the tongue rising from the "o" tells it from "m", but the "o"
// itself is left out, or a child hears "ong".
constexpr Recipe heldAtTheEnd  {"aa", "",    0.6,  {0.3, 0.6},   0,     0.04,  0.12};
constexpr Recipe glide         {"",   "ah1", 0.3,  {0, 1},       0.02,  0.03,  0.06};
constexpr Recipe breath        {"",   "ah1", 0.3,  {0.1, 0.8},   0,     0.04,  0.08};
// Before the open "o" of "pot", "p" keeps the puff of breath that tells it from "b".
constexpr Recipe voicelessStop {"",   "aa1", 0,    {0, 1},       0,     0.002, 0.02};
// The voice of these is heard only as the mouth opens, so they keep the very start of the vowel.
constexpr Recipe voicedStop    {"",   "ah1", 0,    {0, 1},       0.015, 0.002, 0.01,  true};
constexpr Recipe firstBlend    {"",   "ah1", 0.4,  {0, 1},       0,     0.002, 0.05};
constexpr Recipe lastBlend     {"ih", "",    0.5,  {0, 1},       0.03,  0.02,  0.05};
// clang-format on

const Recipe& recipeFor(const QStringList& phonemes)
{
    const auto lastIsOneOf = [&](const char* list) {
        return QString(list).split(' ').contains(phonemes.last());
    };
    if (std::ranges::any_of(phonemes, Phonemes::isVowel)) {
        if (phonemes.size() == 1 && lastIsOneOf("aa ae ah ax eh ih uh"))
            return shortVowel;
        return lastIsOneOf("r l er") ? rVowel : longVowel;
    }
    if (phonemes.size() > 1)
        return lastIsOneOf("l r w y") ? firstBlend : lastBlend;
    if (lastIsOneOf("p t k ch"))
        return voicelessStop;
    if (lastIsOneOf("b d g jh"))
        return voicedStop;
    if (lastIsOneOf("w y"))
        return glide;
    if (lastIsOneOf("hh"))
        return breath;
    if (lastIsOneOf("m n"))
        return nasal;
    return lastIsOneOf("ng") ? heldAtTheEnd : held;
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

Audio cutOut(const QStringList& phonemes)
{
    constexpr double naturalStretch = 1.3;
    const Recipe& recipe = recipeFor(phonemes);
    const QStringList before = QString(recipe.before).split(' ', Qt::SkipEmptyParts);
    const QStringList after = QString(recipe.after).split(' ', Qt::SkipEmptyParts);
    const SpokenWord carrier{"sound", before + phonemes + after};

    const auto spanIn = [&](const Speech& speech) {
        Span whole{speech.phones[before.size()].span.start,
                   speech.phones[before.size() + phonemes.size() - 1].span.end};
        if (recipe.endsAtTheVowel)
            whole.end = vowelOnset(speech.audio, whole.start);
        return Span{std::lerp(whole.start, whole.end, recipe.share.start),
                    std::lerp(whole.start, whole.end, recipe.share.end) + recipe.overrun};
    };
    Speech speech = Speech::say({carrier}, naturalStretch);
    if (recipe.seconds > 0)
        speech = Speech::say({carrier}, naturalStretch * recipe.seconds / spanIn(speech).length());
    if (&recipe == &shortVowel)
        speech.audio = clearerVowels(speech);
    Audio sound = speech.audio.cut(spanIn(speech));
    if (const QString shaping = clearerHiss(phonemes.join(' ')); !shaping.isEmpty())
        sound = sound.filtered(shaping);
    return sound.fade(recipe.fadeIn, recipe.fadeOut);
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
    // When it draws one of these out, the voice keeps either the hum or the hiss, and "z" would become "s".
    // So they are put together from the two, each with its share of hiss.
    static const QHash<QString, std::pair<QString, double>> buzzes{
        {"z", {"s", 0.6}}, {"zh", {"sh", 0.6}}, {"v", {"f", 0.25}}, {"dh", {"th", 0.2}}};
    const auto buzz = buzzes.find(phonemes.join(' '));
    if (buzz == buzzes.end())
        return cutOut(phonemes);
    constexpr double humLoudness = 0.1;
    const auto& [hiss, share] = *buzz;
    return cutOut({"dh"}).level(humLoudness).mix(cutOut({hiss}).level(humLoudness), 0, share);
}
