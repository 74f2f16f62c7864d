/*
 * Measures the made sounds instead of comparing them with stored ones: how much of the loudness
 * lies in a band, how long a sound lasts and where its words begin. Most tests send a Take through
 * the shared Studio and decode the track it returns; two look at Speech directly, before any track
 * is made. The songs share one tune, whose timing the expected numbers rest on.
 */
#include "lessons/tools/Failure.h"
#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"
#include "lessons/voice/Diction.h"
#include "lessons/voice/Instruments.h"
#include "lessons/voice/Speech.h"
#include "lessons/voice/Studio.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Decodes the finished track, so the measurements include what the compression does to the sound.
Audio heard(const Track& track)
{
    return Audio::fromOpus(track.opus);
}

/// How loud a band of frequencies is beside the whole, from 0 to 1.
double share(const Audio& audio, const QString& band)
{
    // A band "60-400" keeps what lies between the two frequencies; a single "2000" keeps all above
    // it.
    return audio.filtered("sinc -t 10 " + band).loudness() / audio.loudness();
}

QList<SpokenWord> wordsOf(const QString& text)
{
    QList<SpokenWord> words;
    for (const QString& word : text.split(' '))
        words.append({word});
    return words;
}

/// One line at two beats a second, so the singing starts after four seconds.
Take song(const QList<SpokenWord>& words)
{
    // Eight beats, so four seconds of singing. The seven notes start at 4, 4.5, 5, 5.75, 6, 6.5
    // and 7 seconds.
    const QList<Tune::Note> notes{{48, 1}, {55, 1}, {50, 1.5}, {53, 0.5}, {57, 1}, {45, 1}, {52, 2}};
    return {Take::Kind::Song, words, {}, {120, {{notes, {{60, 64, 67}}, words.size()}}}};
}

} // namespace

class VoiceTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_cache;
    // Must stay below m_cache, whose path it needs when it is built.
    const Studio m_studio{m_cache.path()};

    Audio pureSound(const QString& phonemes) const
    {
        // The phonemes are split into the phones of one word, so "k s" is a single sound made of
        // two.
        return heard(m_studio.track({Take::Kind::PureSound, {{phonemes, phonemes.split(' ')}}}));
    }

private slots:
    void noVowelTrailsAConsonant()
    {
        for (const char* voiceless : {"p", "t", "k", "ch", "f", "s", "sh", "th", "k s"})
            QVERIFY2(share(pureSound(voiceless), "60-400") < 0.25, voiceless);
        // These have a low hum of their own, which the band above would take for a vowel, so their
        // length is limited instead.
        for (const char* voiced : {"b", "d", "g", "jh"})
            QVERIFY2(pureSound(voiced).seconds() < 0.27, voiced);
        for (const char* hummed : {"m", "n", "ng"})
            QVERIFY2(share(pureSound(hummed), "550-1400") < 0.2, hummed);
        // The counterpart: a real vowel does fill the band in which the hums must stay quiet.
        QVERIFY(share(pureSound("ah"), "550-1400") > 0.4);
    }

    void aBuzzHumsAndHissesFromStartToEnd()
    {
        for (const char* buzz : {"v", "z", "dh", "zh"}) {
            const Audio audio = pureSound(buzz);
            // One part near the start and one near the end, so a buzz that fades into mere hiss or
            // mere hum is caught.
            for (const Span part : {Span{0.05, 0.2}, Span{0.35, 0.5}}) {
                QVERIFY2(share(audio.cut(part), "60-400") > 0.5, buzz);
                QVERIFY2(share(audio.cut(part), "2000") > 0.1, buzz);
            }
        }
    }

    void eachWordOfASentenceKnowsItsTime()
    {
        // The voice says two words for "21", and none for the dash.
        const Track track =
            m_studio.track({Take::Kind::Sentence, wordsOf("\"Ann’s 21 - no, shush!\" I moan.")});
        const Audio audio = heard(track);
        // Split at the spaces: "Ann’s", 21, the dash, "no", "shush", "I" and "moan". The dash
        // keeps its place with no length, so the words after it keep their index.
        QCOMPARE(track.words.size(), 7);
        QVERIFY(std::ranges::is_sorted(track.words, {}, &Span::start));
        QCOMPARE(track.words[2].length(), 0);
        QVERIFY(track.words.last().end <= audio.seconds() + 0.01);
        const double shush = track.words[4].start;
        QVERIFY(share(audio.cut({shush + 0.02, shush + 0.1}), "2000") > 0.8);
        // The neighbour "shush" is nearly all hiss, so a span for "no" that reached into it would
        // show here.
        QVERIFY(share(audio.cut(track.words[3]), "2000") < 0.4);
    }

    void aWordBeginsWithABriefRAndClipsAVowelBeforeAVoicelessEnd()
    {
        const Speech said = Speech::say({{"red"}, {"hat"}, {"runs"}}, 1);
        const Speech quicker = spokenLengths(said);
        const auto seconds = [](const Speech& speech, qsizetype phone) {
            return speech.phones[phone].span.length();
        };
        // The phones count through all the words: "red" has 0 to 2, "hat" 3 to 5 and "runs" 6 to
        // 9. So 4 is the vowel of "hat", and 6 the "r" of "runs".
        QCOMPARE(quicker.phones.size(), said.phones.size());
        // "r" at the start of "red" and "runs" in half its time, the "a" of "hat" clipped, the rest kept.
        for (const auto& [phone, share] : {std::pair{0, 0.5}, {1, 1.}, {3, 1.}, {4, 0.75}, {6, 0.5}, {7, 1.}})
            QVERIFY(std::abs(seconds(quicker, phone) - seconds(said, phone) * share) < 0.001);
        // The sound is shorter by as much as the times say.
        const double saved = said.phones.last().span.end - quicker.phones.last().span.end;
        QVERIFY(std::abs(said.audio.seconds() - quicker.audio.seconds() - saved) < 0.01);

        // A sentence's times follow: "Sam" hisses from its start.
        const Track track = m_studio.track({Take::Kind::Sentence, wordsOf("Run, run, Sam!")});
        // Both words before it begin with a shortened "r". If the times were not moved along, this
        // span would start too late.
        const double sam = track.words[2].start;
        QVERIFY(share(heard(track).cut({sam + 0.02, sam + 0.1}), "2000") > 0.8);
    }

    void theRecordedVoiceSaysTheSamePhonesAtTheSameTimes()
    {
        // Its consonants stand in for the voice's own, so they must fall where the voice's were.
        for (const char* text : {"sit", "Tom sat on a big rug."}) {
            const Speech voice = Speech::say(wordsOf(text), 1, Speech::Timing::Teacher);
            const Speech recorded =
                Speech::say(wordsOf(text), 1, Speech::Timing::Teacher, Speech::Voice::Recorded);
            QCOMPARE(recorded.phones.size(), voice.phones.size());
            for (qsizetype index = 0; index < voice.phones.size(); ++index) {
                QCOMPARE(recorded.phones[index].name, voice.phones[index].name);
                QCOMPARE(recorded.phones[index].word, voice.phones[index].word);
                QVERIFY(std::abs(recorded.phones[index].span.end - voice.phones[index].span.end) < 0.001);
            }
            QVERIFY(recorded.audio.seconds() >= voice.phones.last().span.end);
        }
    }

    void eachSyllableIsSungOnItsNote()
    {
        const Take take = song(wordsOf("A little moon~ in the sea."));
        const Track track = m_studio.track(take);
        const Audio audio = heard(track);
        const QList<Tune::Note> notes = take.tune.lines.first().notes;
        for (double start = 4; const Tune::Note& note : notes) {
            // Leaves out the onset and ends before the shortest note does, which lasts a quarter
            // of a second.
            const Audio vowel = audio.cut({start + 0.03, start + 0.2});
            const auto strength = [&](double pitch) {
                // Looks at the third and fourth harmonics, 8 Hz to either side. The note must hold
                // more there than its neighbours one step below and above would, and at least a
                // quarter of the loudness.
                const double third = 3 * Instruments::hertz(pitch);
                const double fourth = 4 * Instruments::hertz(pitch);
                return share(vowel, QString("%1-%2").arg(third - 8).arg(third + 8))
                       + share(vowel, QString("%1-%2").arg(fourth - 8).arg(fourth + 8));
            };
            QVERIFY2(strength(note.pitch)
                         > std::max({0.25, strength(note.pitch - 1), strength(note.pitch + 1)}),
                     QByteArray::number(start));
            // At 120 beats a minute a beat lasts half a second.
            start += note.beats / 2;
        }
        // "A" comes a quarter of a second before the first note. "little" takes the notes at 4 and
        // 4.5, and "moon~" those at 5 and 5.75.
        const QList<double> vowelStarts{3.75, 4, 5, 6, 6.5, 7};
        QCOMPARE(track.words.size(), vowelStarts.size());
        for (qsizetype index = 0; index < vowelStarts.size(); ++index) {
            // A word starts with its consonants, which are sung ahead of the beat so that the
            // vowel falls on it.
            const double consonants = vowelStarts[index] - track.words[index].start;
            QVERIFY2(consonants > -0.01 && consonants < 0.25, QByteArray::number(consonants));
        }
    }

    void aLineMustFitItsTune()
    {
        QVERIFY_THROWS_EXCEPTION(Failure, m_studio.track(song(wordsOf("Too short"))));
        // Nine syllables are too many for seven notes, even if the first may come before the tune
        // as "A" does above.
        QVERIFY_THROWS_EXCEPTION(Failure, m_studio.track(song(wordsOf("An elephant is much too long here"))));
    }

    void aRecordingReplacesTheVoice()
    {
        const QTemporaryDir folder;
        const QList<Take> takes{{Take::Kind::Word, {{"cat"}}, folder.filePath("cat.wav")},
                                {Take::Kind::PureSound, {{"s", {"s"}}}, folder.filePath("s.wav")}};
        for (const Take& take : takes) {
            // The second tone overwrites the same file, and the studio keeps its cache: it has to
            // notice that the content has changed.
            for (const int hertz : {500, 1000}) {
                // Half a second of a faint tone with a second of silence on both sides. The checks
                // below want the silence gone and the tone raised, as its peak here is only about
                // 0.03.
                Program::run("sox",
                             QStringList{"-n", "-c", "2", take.recording}
                                 + QString("synth 0.5 sine %1 gain -30 pad 1 1").arg(hertz).split(' '));
                const Audio audio = heard(m_studio.track(take));
                QVERIFY(share(audio, QString("%1-%2").arg(hertz - 50).arg(hertz + 50)) > 0.9);
                QVERIFY(audio.seconds() < 0.65);
                QVERIFY(audio.activeLoudness() > 0.08);
            }
        }
    }

    void aDamagedCacheEntryIsMadeAgainWithTheSameBytes()
    {
        const QList<Take> takes{{Take::Kind::Sentence, wordsOf("Six fish swim.")},
                                {Take::Kind::Effect, {{"page"}}},
                                song({{"s", {"s"}}, {"six"}, {"fish"}, {"swimming"}, {"so"}, {"fast"}})};
        for (const Take& take : takes) {
            const QTemporaryDir cache;
            const QByteArray first = Studio(cache.path()).track(take).opus;
            const QString entry =
                QDirIterator(cache.path(), QDir::Files, QDirIterator::Subdirectories).next();
            Files::write(entry, Files::read(entry).first(100));
            // A new Studio knows only what is on the disk. It has to see that the entry is cut
            // short, and to make the sound again byte for byte.
            QCOMPARE(Studio(cache.path()).track(take).opus, first);
        }
    }
};

QTEST_GUILESS_MAIN(VoiceTest)
#include "VoiceTest.moc"
