#include "lessons/voice/PureSound.h"

#include "lessons/voice/Phonemes.h"
#include "lessons/voice/Speech.h"

#include <algorithm>

namespace {

/// The voice knows a consonant only beside a vowel. So it says the sound between two neighbours, and the sound
/// is cut out.
struct Recipe {
    const char* before;
    const char* after;
    double seconds; ///< How long the sound is drawn out; 0 for its natural length.
    double trim;    ///< The share that is dropped at either end, where the neighbours colour it.
    double overrun; ///< Seconds kept beyond its end.
    double fadeIn;
    double fadeOut;
};

// clang-format off
constexpr Recipe shortVowel    {"",   "",   0.38, 0,    0,    0.02,  0.08};
constexpr Recipe longVowel     {"",   "",   0.55, 0,    0,    0.02,  0.08};
constexpr Recipe held          {"aa", "aa", 0.6,  0.25, 0,    0.04,  0.12};
constexpr Recipe heldAfterI    {"ih", "",   0.6,  0.25, 0,    0.04,  0.12};
constexpr Recipe glide         {"",   "ah", 0.3,  0,    0.02, 0.03,  0.06};
constexpr Recipe breath        {"",   "ah", 0.3,  0.1,  0,    0.04,  0.08};
constexpr Recipe voicelessStop {"",   "ah", 0,    0,    0,    0.002, 0.02};
// The voice of these is heard only as the mouth opens.
constexpr Recipe voicedStop    {"",   "ah", 0,    0,    0.05, 0.002, 0.03};
constexpr Recipe firstBlend    {"",   "ah", 0.4,  0,    0,    0.002, 0.05};
constexpr Recipe lastBlend     {"ih", "",   0.5,  0,    0.03, 0.02,  0.05};
// clang-format on

const Recipe& recipeFor(const QStringList& phonemes)
{
    const auto lastIsOneOf = [&](const char* list) { return QString(list).split(' ').contains(phonemes.last()); };
    if (std::ranges::any_of(phonemes, Phonemes::isVowel))
        return phonemes.size() == 1 && lastIsOneOf("aa ae ah ax eh ih uh") ? shortVowel : longVowel;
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
    return lastIsOneOf("ng") ? heldAfterI : held;
}

} // namespace

Audio sayPureSound(const QStringList& phonemes)
{
    constexpr double naturalStretch = 1.3;
    const Recipe& recipe = recipeFor(phonemes);
    const QStringList before = QString(recipe.before).split(' ', Qt::SkipEmptyParts);
    const QStringList after = QString(recipe.after).split(' ', Qt::SkipEmptyParts);
    // Before a vowel, a consonant is clearest when that vowel bears the stress.
    const SpokenWord carrier{"sound", before + phonemes + (after.isEmpty() ? after : QStringList(after[0] + '1'))};

    const auto spanIn = [&](const Speech& speech) {
        const Span whole{speech.phones[before.size()].span.start,
                         speech.phones[before.size() + phonemes.size() - 1].span.end};
        const double trim = whole.length() * recipe.trim;
        return Span{whole.start + trim, whole.end - trim + recipe.overrun};
    };
    Speech speech = Speech::say({carrier}, naturalStretch);
    if (recipe.seconds > 0)
        speech = Speech::say({carrier}, naturalStretch * recipe.seconds / spanIn(speech).length());
    return speech.audio.cut(spanIn(speech)).fade(recipe.fadeIn, recipe.fadeOut);
}
