#include "lessons/voice/Diction.h"

#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"
#include "lessons/voice/Phonemes.h"
#include "lessons/voice/PureSound.h"

#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// The mouth is modelled from the sound, its resonances are moved, and the voice goes through the new mouth.
// At the voice's rate a model of 16 poles holds the resonances of a vowel.
constexpr auto vowelScript = R"(raw = Read Sound from raw 16-bit Little Endian file: "speech.raw"
Override sampling frequency: %1
tract = To LPC (burg): 16, 0.025, 0.005, 50
selectObject: raw, tract
voice = Filter (inverse)
selectObject: tract
resonances = To Formant
Formula (frequencies): "%2"
moved = To LPC: %1
selectObject: voice, moved
Filter: "no"
Save as raw 16-bit little-endian file: "vowels.raw"
)";

/// The voice all but whispers "z" and "v" within a word, and a child would hear "ship" for "zip" and "fan"
/// for "van". A hum beneath them, as low and nearly as loud as the voice's own, makes them buzz.
void addBuzzes(Audio& audio, const Speech& speech)
{
    static const QStringList buzzes{"v", "z", "zh", "dh"};
    constexpr double voiceHertz = 105;
    constexpr double humShare = 0.5;
    constexpr double fadeSeconds = 0.015;
    const double voiceBar = speech.audio.filtered("sinc -t 50 60-300").loudness();
    for (const Speech::Phone& phone : speech.phones) {
        if (!buzzes.contains(phone.name))
            continue;
        Audio hum = Audio::fromSox(
            "-n", QString("synth %1 sawtooth %2 sinc -t 50 -300").arg(phone.span.length()).arg(voiceHertz));
        audio.mix(hum.level(voiceBar * humShare).fade(fadeSeconds, fadeSeconds), phone.span.start);
    }
}

/// Gives the hisses of words the colours of the pure sounds, so that "sat" is no longer heard as "shed".
void clarifyHisses(Audio& audio, const Speech& speech)
{
    static const QHash<QString, QString> hisses{{"s", "s"}, {"z", "s"}, {"sh", "sh"}, {"zh", "sh"}};
    constexpr double fadeSeconds = 0.01;
    QHash<QString, Audio> clearer;
    for (const Speech::Phone& phone : speech.phones) {
        const QString hiss = hisses.value(phone.name);
        if (hiss.isEmpty())
            continue;
        if (!clearer.contains(hiss))
            clearer.insert(hiss, speech.audio.filtered(clearerHiss(hiss)));
        // The two cross where they are faded, so that nothing clicks.
        audio.mix(speech.audio.cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start, -1);
        audio.mix(clearer[hiss].cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start);
    }
}

/// The voice smooths away the release of its stops and the noise of its hisses: a child hears "kid" for
/// "pit", "bib" for "big" and "stick" for "sick". A voice cut from recordings says the same phones at the
/// same times, and its own take their place where they are clearer: "t", "g" and "b" where no vowel follows,
/// with the way into them, and "s" before a vowel. Its other sounds were heard less well than the voice's.
Audio withRecordedConsonants(const Speech& speech, const Speech& recorded)
{
    static const QStringList beforeAVowel{"s"};
    static const QStringList otherwise{"t", "g", "b"};
    constexpr double fadeSeconds = 0.01;
    const auto sameTime = [](const Speech::Phone& phone, const Speech::Phone& twin) {
        constexpr double nearEnough = 0.001;
        return phone.name == twin.name && std::abs(phone.span.end - twin.span.end) < nearEnough;
    };
    if (!std::ranges::equal(speech.phones, recorded.phones, sameTime) || recorded.audio.loudness() <= 0)
        return speech.audio;

    // The recorded consonants keep their own balance with the vowels, which are as loud as the voice's.
    const double gain = speech.audio.loudness() / recorded.audio.loudness();
    Audio audio = speech.audio;
    for (qsizetype index = 0; index < speech.phones.size(); ++index) {
        const Speech::Phone& phone = speech.phones[index];
        const bool vowelNext =
            index + 1 < speech.phones.size() && Phonemes::isVowel(speech.phones[index + 1].name);
        if (!(vowelNext ? beforeAVowel : otherwise).contains(phone.name))
            continue;
        // The two cross where they are faded, so that nothing clicks.
        audio.mix(speech.audio.cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start, -1);
        audio.mix(recorded.audio.cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start, gain);
    }
    return audio;
}

} // namespace

Audio clearerVowels(const Speech& speech)
{
    // How far the first two resonances move. The voice opens its mouth no wider for "a" than for "e", both
    // with a first resonance near 580 Hz, opens it too wide for "i", at 450 to 500 Hz, and says "o" too far
    // forward: a child hears "bed" for "bad", "bed" for "bit" and "map" for "mop".
    static const QHash<QString, std::pair<double, double>> vowelShifts{
        {"ae", {1.2, 1}}, {"ih", {0.9, 1}}, {"aa", {1.1, 0.9}}};
    QStringList moves;
    QList<Span> spans;
    for (const Speech::Phone& phone : speech.phones) {
        const auto shift = vowelShifts.find(Phonemes::bare(phone.name));
        if (shift == vowelShifts.end())
            continue;
        const auto [first, second] = *shift;
        const QString during = QString("x >= %1 and x <= %2").arg(phone.span.start).arg(phone.span.end);
        moves.append(QString("if %1 and row = 1 then self * %2 else if %1 and row = 2 then self * %3 else ")
                         .arg(during)
                         .arg(first)
                         .arg(second));
        spans.append(phone.span);
    }
    if (moves.isEmpty())
        return speech.audio;

    const QTemporaryDir folder;
    Files::writeScratch(folder.filePath("speech.raw"), speech.audio.toPcm());
    const QString formula = moves.join("") + "self" + QString(" fi").repeated(2 * moves.size());
    Files::writeScratch(folder.filePath("vowels.praat"),
                        QString(vowelScript).arg(Audio::rate).arg(formula).toUtf8());
    Program::run("praat_nogui",
                 {"--no-pref-files", "--no-plugins", "--run", folder.filePath("vowels.praat")});
    const Audio moved = Audio::fromPcm(Files::read(folder.filePath("vowels.raw")));

    // Only the vowels are taken from the new sound, as loud as they were, and crossed where they are faded.
    constexpr double fadeSeconds = 0.02;
    Audio audio = speech.audio;
    for (const Span& span : spans) {
        const Audio before = speech.audio.cut(span);
        Audio after = moved.cut(span);
        audio.mix(Audio(before).fade(fadeSeconds, fadeSeconds), span.start, -1);
        audio.mix(after.level(before.loudness()).fade(fadeSeconds, fadeSeconds), span.start);
    }
    return audio;
}

Audio clearer(const Speech& speech, const Speech& recorded)
{
    Speech mixed = speech;
    mixed.audio = withRecordedConsonants(speech, recorded);
    Audio audio = clearerVowels(mixed);
    clarifyHisses(audio, mixed);
    addBuzzes(audio, mixed);
    return audio;
}
