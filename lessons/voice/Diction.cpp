#include "lessons/voice/Diction.h"

#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"
#include "lessons/voice/Phonemes.h"
#include "lessons/voice/PureSound.h"
#include "lessons/voice/Reshape.h"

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

bool startsAWord(const Speech& speech, qsizetype index)
{
    return index == 0 || speech.phones[index - 1].word != speech.phones[index].word;
}

bool vowelFollows(const Speech& speech, qsizetype index)
{
    return index + 1 < speech.phones.size() && Phonemes::isVowel(speech.phones[index + 1].name);
}

/// Gives the noises of words the colours that a child tells apart: "s" and "sh" those of the pure sounds, so
/// that "sat" is no longer heard as "shed", "t" a burst as bright as a teacher's, and "p", "t" and "k" a
/// release of breath alone where no vowel follows.
void clarifyNoises(Audio& audio, const Speech& speech)
{
    // The voice gives the burst of "t" its energy at 3 to 4 kHz, where "ch" has its own: a child hears
    // "match" for "mat" and "ledge" for "let".
    static const QHash<QString, QString> shapings{{"s", clearerHiss("s")},
                                                  {"z", clearerHiss("s")},
                                                  {"sh", clearerHiss("sh")},
                                                  {"zh", clearerHiss("sh")},
                                                  {"t", "equalizer 3000 0.8q -14 equalizer 6500 1q +6"}};
    // The voice hums on beneath their release where no vowel follows: a child hears "bad" for "bat", "sad"
    // for "set" and "cub" for "cup".
    static const QStringList voicelessStops{"p", "t", "k"};
    constexpr auto withoutHum = "sinc 300";
    constexpr double fadeSeconds = 0.01;
    QHash<QString, Audio> clearer;
    for (qsizetype index = 0; index < speech.phones.size(); ++index) {
        const Speech::Phone& phone = speech.phones[index];
        QString shaping = shapings.value(phone.name);
        if (voicelessStops.contains(phone.name) && !vowelFollows(speech, index))
            shaping = (shaping + ' ' + withoutHum).trimmed();
        if (shaping.isEmpty())
            continue;
        if (!clearer.contains(shaping))
            clearer.insert(shaping, speech.audio.filtered(shaping));
        // The two cross where they are faded, so that nothing clicks.
        audio.mix(speech.audio.cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start, -1);
        audio.mix(clearer[shaping].cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start);
    }
}

/// The voice says an "m" or "n" that begins a word nearly as loud as the vowel after it, and a child hears
/// "mitt" for "knit" and "mince" for "miss". A speaker's murmur is softer than the vowel: 3 dB quieter.
void softenMurmurs(Audio& audio, const Speech& speech)
{
    static const QStringList murmurs{"m", "n"};
    const double lowering = std::pow(10, -3 / 20.) - 1;
    constexpr double fadeSeconds = 0.03;
    for (qsizetype index = 0; index < speech.phones.size(); ++index) {
        const Speech::Phone& phone = speech.phones[index];
        if (startsAWord(speech, index) && murmurs.contains(phone.name))
            audio.mix(audio.cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start, lowering);
    }
}

/// Said at once, a vowel that begins the speech rises 30 dB within 5 ms from a breath of the voice's, and a
/// child hears a consonant before it: "bad" for "add", "ditch" for "itch" and "boil" for "oil". Without the
/// breath it swells in, as a speaker's voice sets in.
void softenOnset(Audio& audio, const Speech& speech)
{
    constexpr double swellSeconds = 0.05;
    const Speech::Phone& first = speech.phones.first();
    if (!Phonemes::isVowel(first.name))
        return;
    const Span swell{first.span.start, first.span.start + swellSeconds};
    Audio vowel = audio.cut(swell);
    audio.mix(audio.cut({0, swell.end}), 0, -1);
    audio.mix(vowel.fade(swellSeconds, 0), swell.start);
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

Audio withRecordedConsonants(const Speech& speech, const Speech& recorded)
{
    // The voice smooths away the release of its stops and the noise of its hisses: a child hears "bib" for
    // "big", "shed" for "jig" and "stick" for "sick". The recorded voice's own take their place where they
    // are clearer: "g" and "b" where no vowel follows, with the way into them, and "s" before a vowel. Its
    // other sounds, its "t" too beside the brighter one of the words, were heard less well than the voice's.
    static const QStringList beforeAVowel{"s"};
    static const QStringList otherwise{"g", "b"};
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
        if (!(vowelFollows(speech, index) ? beforeAVowel : otherwise).contains(phone.name))
            continue;
        // The two cross where they are faded, so that nothing clicks.
        audio.mix(speech.audio.cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start, -1);
        audio.mix(recorded.audio.cut(phone.span).fade(fadeSeconds, fadeSeconds), phone.span.start, gain);
    }
    return audio;
}

Speech spokenLengths(const Speech& speech)
{
    // By itself the voice draws a word's first "r" out to a fifth of a second, as long as a vowel, and a
    // child hears it as a vowel of its own with a stop before it: "burn" for "run", "robot" for "rock" and
    // "crayon" for "rob". Said in half the time, as a speaker begins these words, it starts the word.
    static const QHash<QString, double> onsetShares{{"r", 0.5}};
    // A speaker clips a vowel before a voiceless sound that ends the word, and the voice draws it out as
    // long as before a voiced one: a child hears "dad" for "dat", "pit" for "pick" and "kemp" for "pack".
    static const QStringList voiceless{"p", "t", "k", "ch", "f", "th", "s", "sh"};
    constexpr double clippedShare = 0.75;
    const auto wordOf = [&](qsizetype index) {
        return index >= 0 && index < speech.phones.size() ? speech.phones[index].word : -1;
    };
    QList<Move> moves;
    Speech retimed{{}, speech.phones};
    double saved = 0;
    double end = 0;
    for (qsizetype index = 0; index < speech.phones.size(); ++index) {
        const Speech::Phone& phone = speech.phones[index];
        double share = startsAWord(speech, index) ? onsetShares.value(phone.name, 1) : 1;
        if (Phonemes::isVowel(phone.name) && wordOf(index + 1) == phone.word
            && wordOf(index + 2) != phone.word && voiceless.contains(speech.phones[index + 1].name))
            share *= clippedShare;
        const double seconds = phone.span.length() * share;
        if (phone.span.start > end)
            moves.append({{end, phone.span.start}, phone.span.start - end});
        moves.append({phone.span, seconds});
        retimed.phones[index].span = {phone.span.start - saved, phone.span.start - saved + seconds};
        saved += phone.span.length() - seconds;
        end = phone.span.end;
    }
    if (saved == 0)
        return speech;
    if (speech.audio.seconds() > end)
        moves.append({{end, speech.audio.seconds()}, speech.audio.seconds() - end});
    retimed.audio = reshape(speech.audio, moves, {});
    return retimed;
}

Audio clearer(const Speech& speech)
{
    Audio audio = clearerVowels(speech);
    softenMurmurs(audio, speech);
    clarifyNoises(audio, speech);
    addBuzzes(audio, speech);
    softenOnset(audio, speech);
    return audio;
}
