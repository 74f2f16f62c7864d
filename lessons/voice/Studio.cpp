#include "lessons/voice/Studio.h"

#include "lessons/tools/Cache.h"
#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"
#include "lessons/voice/Diction.h"
#include "lessons/voice/Instruments.h"
#include "lessons/voice/PureSound.h"
#include "lessons/voice/Singer.h"
#include "lessons/voice/Speech.h"

static QDataStream& operator<<(QDataStream& stream, const Span& span)
{
    return stream << span.start << span.end;
}

static QDataStream& operator>>(QDataStream& stream, Span& span)
{
    return stream >> span.start >> span.end;
}

namespace {

constexpr double teachingPace = 1.2;
constexpr double voiceLoudness = 0.16;
// Speech is levelled without its pauses, so that a short "p" is as loud as a long "ee", and one word as
// another.
constexpr double speechLoudness = 0.089;
constexpr double effectLoudness = 0.09;
constexpr int speechBitrate = 24;
constexpr int songBitrate = 32;
// A hiss needs more than a vowel: at the speech's rate, "s" would lose its brightness and 4 dB.
constexpr int soundBitrate = 48;

/// Part of each cache key: raise a kind's number when you change how it is made.
int revisionOf(Take::Kind kind)
{
    // Each kind has a number of its own, to be raised apart from the others.
    switch (kind) {
    // NOLINTNEXTLINE(bugprone-branch-clone)
    case Take::Kind::Word:
    case Take::Kind::Sentence:
        return 10;
    case Take::Kind::PureSound:
        return 14;
    case Take::Kind::Effect:
        return 1;
    case Take::Kind::Song:
        return 7;
    }
    Q_UNREACHABLE();
}

/// How a kind of sound is brought to its loudness.
using Leveller = Audio& (Audio::*)(double);

/// Drops the silence around the sound, so that it answers a tap at once, and moves the words' times with it.
Track finish(const Audio& audio, QList<Span> words, Leveller leveller, double loudness,
             int bitrate = speechBitrate)
{
    constexpr double margin = 0.04;
    const Span audible = audio.audible();
    if (audible.length() <= 0)
        throw Failure("the sound", "is silent");
    const double start = std::max(audible.start - margin, 0.);
    Audio kept = audio.cut({start, audible.end + margin});
    for (Span& word : words)
        word = {std::clamp(word.start - start, 0., kept.seconds()),
                std::clamp(word.end - start, 0., kept.seconds())};
    Audio levelled = (kept.fade(0.002, 0.01).*leveller)(loudness);
    QByteArray opus = levelled.toOpus(bitrate);
    // The coder loses some of a hiss, as much as 3 dB of an "f", and the peaks of a burst are rounded off:
    // the level is set again by what comes back, until it is near enough.
    constexpr int rounds = 3;
    constexpr double nearEnough = 0.03;
    for (int round = 0; round < rounds && leveller == &Audio::levelActive; ++round) {
        const double heard = Audio::fromOpus(opus).activeLoudness();
        if (heard <= 0 || std::abs(heard / loudness - 1) < nearEnough)
            break;
        opus = levelled.levelActive(levelled.activeLoudness() * loudness / heard).toOpus(bitrate);
    }
    return {opus, words};
}

Track say(const QList<SpokenWord>& words)
{
    Speech said = Speech::say(words, teachingPace, Speech::Timing::Teacher);
    said.audio = withRecordedConsonants(
        said, Speech::say(words, teachingPace, Speech::Timing::Teacher, Speech::Voice::Recorded));
    const Speech speech = spokenLengths(said);
    QList<Span> spans;
    for (const Speech::Phone& phone : speech.phones) {
        // A dash or the like has no phones, and takes no time.
        spans.resize(phone.word + 1, {phone.span.start, phone.span.start});
        spans.last().end = phone.span.end;
    }
    spans.resize(words.size(), {spans.last().end, spans.last().end});
    return finish(clearer(speech), spans, &Audio::levelActive, speechLoudness);
}

Track make(const Take& take)
{
    if (!take.recording.isEmpty()) {
        const Audio recorded = Audio::fromSox(take.recording);
        if (take.kind == Take::Kind::Effect)
            return finish(recorded, {}, &Audio::level, voiceLoudness);
        return finish(recorded, {}, &Audio::levelActive, speechLoudness,
                      take.kind == Take::Kind::PureSound ? soundBitrate : speechBitrate);
    }
    const SpokenWord& first = take.words.first();
    switch (take.kind) {
    case Take::Kind::Word:
    case Take::Kind::Sentence:
        return say(take.words);
    case Take::Kind::PureSound:
        return finish(sayPureSound(first.phonemes), {}, &Audio::levelActive, speechLoudness, soundBitrate);
    case Take::Kind::Effect:
        return finish(Instruments::effect(first.text), {}, &Audio::level, effectLoudness);
    case Take::Kind::Song: {
        const Performance song = sing(take.words, take.tune);
        return finish(song.audio, song.words, &Audio::level, voiceLoudness, songBitrate);
    }
    }
    Q_UNREACHABLE();
}

} // namespace

Studio::Studio(const QString& cacheFolder)
    : m_cache(cacheFolder)
{
}

Track Studio::track(const Take& take) const
{
    CacheKey key;
    key << int(take.kind) << revisionOf(take.kind);
    for (const SpokenWord& word : take.words) {
        key << word.text << word.phonemes;
        // A pure sound is keyed by how it is made, so that a change to one makes again only it and the songs
        // that sing it.
        if (take.kind == Take::Kind::PureSound)
            key << pureSoundRecipe(word.phonemes);
        else if (take.kind == Take::Kind::Song && isSungAsPureSound(word))
            key << revisionOf(Take::Kind::PureSound) << pureSoundRecipe(word.phonemes);
    }
    for (const Tune::Line& line : take.tune.lines) {
        key << take.tune.tempo << line.wordCount << line.chords;
        for (const Tune::Note& note : line.notes)
            key << note.pitch << note.beats;
    }
    if (!take.recording.isEmpty())
        key << Files::read(take.recording);

    const QString name = key.digest().toHex();
    QDataStream entry(Cache::fetch(QString("%1/%2/%3").arg(m_cache, name.left(2), name), key, [&] {
        const Track track = make(take);
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << track.opus << track.words;
        return bytes;
    }));
    Track track;
    entry >> track.opus >> track.words;
    return track;
}
