#include "lessons/plan/Assets.h"
#include "lessons/plan/Course.h"
#include "lessons/tools/Files.h"
#include "lessons/tools/Program.h"
#include "lessons/voice/Studio.h"
#include "tests/lessons/Recogniser.h"

#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <array>
#include <cmath>

namespace {

const QString sourceFolder = qEnvironmentVariable("PHONICS_SOURCE_DIR");

Audio heard(const Track& track)
{
    return Audio::fromOpus(track.opus);
}

/// The loudness of the sound itself, without its pauses: the root mean square of its hundredths of a second
/// that are less than 20 dB below its loudest, in dB below full scale.
double activeLevel(const Audio& audio)
{
    const QByteArray pcm = audio.toPcm();
    constexpr qsizetype step = Audio::rate / 100;
    QList<double> energies;
    for (qsizetype first = 0; first + step <= pcm.size() / 2; first += step) {
        double energy = 0;
        for (qsizetype index = first; index < first + step; ++index)
            energy += std::pow(qFromLittleEndian<qint16>(pcm.data() + 2 * index) / 32768., 2);
        energies.append(energy / step);
    }
    const double floor = *std::ranges::max_element(energies) / 100;
    double sum = 0;
    qsizetype count = 0;
    for (const double energy : std::as_const(energies)) {
        if (energy >= floor) {
            sum += energy;
            ++count;
        }
    }
    return 10 * std::log10(sum / double(count));
}

/// How loud a band of frequencies is beside the whole, from 0 to 1.
double share(const Audio& audio, const QString& band)
{
    return audio.filtered("sinc -t 10 " + band).loudness() / audio.loudness();
}

/// How long a vowel is heard in the sound: the hundredths of a second in which its lowest resonance is less
/// than 20 dB below the loudest moment.
double vowelSeconds(const Audio& audio)
{
    const QList<double> whole = audio.envelope();
    const QList<double> resonance = audio.filtered("sinc -t 50 300-1200").envelope();
    const double floor = std::ranges::max(whole) / 10;
    return 0.01 * double(std::ranges::count_if(resonance, [&](double level) { return level >= floor; }));
}

/// How far the sound sinks between the loudest moment of its hiss and the start of its vowel, in dB: a gap
/// there is heard as a stop.
double gapBeforeTheVowel(const Audio& audio)
{
    const QList<double> whole = audio.envelope();
    const QList<double> resonance = audio.filtered("sinc -t 50 300-1200").envelope();
    const QList<double> hiss = audio.filtered("sinc -t 50 2000").envelope();
    const double floor = std::ranges::max(whole) / 10;
    const auto onset =
        std::ranges::find_if(resonance, [&](double level) { return level >= floor; }) - resonance.begin();
    const auto loudest = std::max_element(hiss.begin(), hiss.begin() + onset) - hiss.begin();
    if (loudest >= onset)
        return 0;
    const double deepest = *std::min_element(whole.begin() + loudest, whole.begin() + onset);
    return 20 * std::log10(deepest / whole[loudest]);
}

/// The first resonance of a vowel, in Hz: its median over the middle half of the sound, as praat finds it.
double firstResonance(const Audio& vowel)
{
    const QTemporaryDir folder;
    Files::writeScratch(folder.filePath("vowel.raw"), vowel.toPcm());
    Files::writeScratch(folder.filePath("resonance.praat"),
                        QString(R"(sound = Read Sound from raw 16-bit Little Endian file: "%1"
Override sampling frequency: %2
To Formant (burg): 0, 5, 5500, 0.025, 50
resonance = Get quantile: 1, %3, %4, "hertz", 0.5
writeInfoLine: resonance
)")
                            .arg(folder.filePath("vowel.raw"))
                            .arg(Audio::rate)
                            .arg(vowel.seconds() / 4)
                            .arg(vowel.seconds() * 3 / 4)
                            .toUtf8());
    return Program::run("praat_nogui",
                        {"--no-pref-files", "--no-plugins", "--run", folder.filePath("resonance.praat")})
        .trimmed()
        .toDouble();
}

/// A tally of what was heard right.
struct Score {
    qsizetype right = 0;
    qsizetype all = 0;
    QStringList misses;

    void add(const QString& said, const QString& heard)
    {
        ++all;
        if (said == heard)
            ++right;
        else
            misses.append(QString("%1 as %2").arg(said, heard.isEmpty() ? "nothing" : heard));
    }
    double percent() const { return all == 0 ? 0 : 100. * double(right) / double(all); }
    QString summary() const
    {
        return QString("%1% (%2 of %3)").arg(percent(), 0, 'f', 1).arg(right).arg(all);
    }
};

/// Sounds that a child might mix up with one another; the recogniser chooses among a kind.
// clang-format off
const QList<QStringList> soundKinds{
    {"a", "e", "i", "o", "u", "uu", "uh"},
    {"ai", "ee", "igh", "oa", "oo", "yoo", "aw", "ow", "oi"},
    {"ar", "or", "er", "air", "ear", "ure", "ul"},
    {"b", "d", "g", "k", "p", "t"},
    {"f", "v", "th", "dh", "s", "z", "sh", "zh", "h", "ch", "j"},
    {"l", "m", "n", "ng", "nk", "r", "w", "y", "qu", "x"},
};
// clang-format on

} // namespace

/// Whether a child can copy the sounds of the course: an outside recogniser must tell them apart.
class ClarityTest : public QObject {
    Q_OBJECT

    const Course m_course{sourceFolder + "/lessons/course"};
    Assets m_assets{QDir(sourceFolder + "/lessons"), QDir()};
    // The build's own cache has them all made already.
    const Studio m_studio{sourceFolder + "/build/lessons/cache"};

    Audio word(const Word& word)
    {
        return heard(
            m_studio.track(m_assets.sounds()[m_assets.word(word.text, word.phones(), word.place)].take));
    }

    Audio pureSound(const SpeechSound& sound)
    {
        return heard(m_studio.track(m_assets.sounds()[m_assets.pureSound(sound.phones, sound.place)].take));
    }

private slots:
    void theWordsAreHeardAsThemselves()
    {
        QHash<QString, QStringList> phones;
        for (const auto& [text, word] : m_course.words())
            phones.insert(text, word.phones());
        Recogniser listener(phones);
        const QStringList all = phones.keys();
        Score words;
        QMap<QString, Score> cvcByVowel;
        QList<double> levels;
        for (const auto& [text, word] : m_course.words()) {
            const Audio audio = this->word(word);
            const QString choice = listener.choose(audio, all);
            // Words that sound the same are the same to a child.
            const QString heard = phones.value(choice) == phones.value(text) ? text : choice;
            words.add(text, heard);
            levels.append(activeLevel(audio));

            QList<const SpeechSound*> sounds;
            for (const Spelling& spelling : word.spellings) {
                if (spelling.sound)
                    sounds.append(spelling.sound);
            }
            if (sounds.size() == 3 && !sounds[0]->isVowel() && !sounds[2]->isVowel()
                && QStringList({"a", "e", "i", "o", "u"}).contains(sounds[1]->name))
                cvcByVowel[sounds[1]->name].add(text, heard);
        }

        Score cvc;
        for (const auto& [vowel, score] : cvcByVowel.asKeyValueRange()) {
            qInfo("CVC words with %s: %s; missed %s", qPrintable(vowel), qPrintable(score.summary()),
                  qPrintable(score.misses.join(", ")));
            cvc.right += score.right;
            cvc.all += score.all;
        }
        const auto [quietest, loudest] = std::ranges::minmax(levels);
        qInfo("Words: %s; CVC words: %s; levels from %.1f to %.1f dBFS", qPrintable(words.summary()),
              qPrintable(cvc.summary()), quietest, loudest);
        QVERIFY(loudest - quietest <= 2);
        const double weakestVowel = std::ranges::min(cvcByVowel.values(), {}, &Score::percent).percent();

        // The floors that a child needs of all the words, of the CVC words and of each short vowel's.
        QVERIFY(words.percent() >= 85 && cvc.percent() >= 85 && weakestVowel >= 75);
    }

    void thePureSoundsAreHeardAsThemselves()
    {
        QHash<QString, QStringList> phones;
        for (const auto& [name, sound] : m_course.sounds())
            phones.insert(name, sound.phones);
        const QStringList all = phones.keys();

        // A held sound is heard against two means, and must stand out in both: its own, which takes away
        // what stays the same through it, and that of all speech, which keeps its colour. Either alone would
        // be weak evidence, as a sound may be tuned to one listener's habits.
        struct Hearing {
            Hearing(const char* name, const QHash<QString, QStringList>& phones, Recogniser::Mean mean,
                    double floor)
                : name(name)
                , listener(phones, mean)
                , floor(floor)
            {
            }
            const char* name;
            Recogniser listener;
            double floor;
            Score amongAll;
            Score amongTheirKind;
            QMap<QString, Score> byKind;
        };
        std::array<Hearing, 2> hearings{
            {{"its own mean", phones, Recogniser::Mean::OfTheSound, 62},
             {"the mean of all speech", phones, Recogniser::Mean::OfAllSpeech, 75}}};
        QMap<QString, double> levels;
        for (const auto& [name, sound] : m_course.sounds()) {
            const Audio audio = pureSound(sound);
            const auto kind = std::ranges::find_if(
                soundKinds, [&](const QStringList& kind) { return kind.contains(name); });
            QVERIFY2(kind != soundKinds.end(), qPrintable(name));
            // "u" and "uh" are one sound: either is right for both.
            const auto same = [&](const QString& heard) {
                return phones.value(heard) == sound.phones ? name : heard;
            };
            for (Hearing& hearing : hearings) {
                hearing.amongAll.add(name, same(hearing.listener.choose(audio, all)));
                const QString heard = same(hearing.listener.choose(audio, *kind));
                hearing.amongTheirKind.add(name, heard);
                hearing.byKind[kind->first()].add(name, heard);
            }
            levels.insert(name, activeLevel(audio));
        }
        for (const Hearing& hearing : hearings) {
            QStringList kinds;
            for (const auto& [first, score] : hearing.byKind.asKeyValueRange())
                kinds.append(QString("%1 %2 of %3").arg(first).arg(score.right).arg(score.all));
            qInfo("Pure sounds against %s: among all %s; among their kind %s (the kind of %s); missed %s",
                  hearing.name, qPrintable(hearing.amongAll.summary()),
                  qPrintable(hearing.amongTheirKind.summary()), qPrintable(kinds.join(", ")),
                  qPrintable(hearing.amongTheirKind.misses.join(", ")));
        }
        QStringList levelTexts;
        for (const auto& [name, level] : levels.asKeyValueRange())
            levelTexts.append(QString("%1 %2").arg(name).arg(level, 0, 'f', 1));
        qInfo("Levels: %s", qPrintable(levelTexts.join(", ")));
        const auto [quietest, loudest] = std::ranges::minmax(levels.values());
        QVERIFY2(loudest - quietest <= 2, qPrintable(QString::number(loudest - quietest)));

        // Against the mean of all speech, the floor of 75% that a child needs; against their own, which hears
        // a held sound poorly, no worse than the voice is now.
        for (const Hearing& hearing : hearings)
            QVERIFY2(hearing.amongTheirKind.percent() >= hearing.floor, hearing.name);
    }

    void theSoundsAreAsATeacherSaysThem()
    {
        const auto sound = [this](const char* name) { return pureSound(m_course.sounds().at(name)); };
        for (const char* stop : {"b", "d", "g", "j"}) {
            const double vowel = vowelSeconds(sound(stop));
            QVERIFY2(vowel <= 0.03, qPrintable(QString("%1 has %2 s of vowel").arg(stop).arg(vowel)));
        }
        // The first sound of a word: "zip" buzzes where "ship" hushes, and "sat" hisses high above it.
        const auto start = [this](const char* text, const char* band) {
            const Audio audio = word(m_course.words().at(text));
            const double audible = audio.audible().start;
            return share(audio.cut({audible + 0.01, audible + 0.09}), band);
        };
        QVERIFY(start("zip", "60-400") > 0.2);
        QVERIFY(start("ship", "60-400") < 0.1);
        QVERIFY(start("sat", "5000") > 0.75);
        QVERIFY(start("ship", "5000") < 0.35);
        // A "t" bursts brightly, not with the hush of "ch": "top", not "chop".
        QVERIFY(start("top", "5000") > 0.7);
        // Where no vowel follows, "t" and "p" are let go with a breath, without the hum of "d" and "b": "bat"
        // and "cup", not "bad" and "cub".
        for (const char* text : {"bat", "cup"}) {
            const Audio audio = word(m_course.words().at(text));
            const double end = audio.audible().end;
            const double hum = share(audio.cut({end - 0.07, end}), "-300");
            QVERIFY2(hum < 0.14, qPrintable(QString("%1 hums at %2").arg(text).arg(hum)));
        }
        // "s" runs on into the vowel, with no gap that a child would hear as a "t": "sit", not "stit".
        for (const char* text : {"sit", "sick", "sat"}) {
            const double gap = gapBeforeTheVowel(word(m_course.words().at(text)));
            QVERIFY2(gap > -24, qPrintable(QString("%1 sinks %2 dB").arg(text).arg(gap)));
        }

        // The pure sounds too: the noise of "s" lies above that of "sh".
        QVERIFY(share(sound("s"), "5000") > 0.6);
        QVERIFY(share(sound("sh"), "5000") < 0.4);
        QVERIFY(share(sound("sh"), "1800-4500") > 0.7);

        // By itself the voice says "a" no more open than "e", and "i" nearly as open.
        const double a = firstResonance(sound("a"));
        const double e = firstResonance(sound("e"));
        const double i = firstResonance(sound("i"));
        QVERIFY2(a > e + 60 && e > i + 100, qPrintable(QString("a %1, e %2, i %3 Hz").arg(a).arg(e).arg(i)));
    }
};

QTEST_GUILESS_MAIN(ClarityTest)
#include "ClarityTest.moc"
