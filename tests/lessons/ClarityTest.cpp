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
#include <numeric>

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

/// How long a stop breathes between its burst and the voice of its vowel, in seconds: from the first
/// hundredth of a second in which its noise above 1 kHz is nearly as strong as it gets to the first after it
/// in which its hum below 300 Hz is.
double breathAfterTheBurst(const Audio& audio)
{
    constexpr double nearly = 0.3;
    const QList<double> noise = audio.filtered("sinc -t 50 1000").envelope();
    const QList<double> hum = audio.filtered("sinc -t 50 -300").envelope();
    const auto strong = [&](const QList<double>& levels, qsizetype from) {
        const double strongest = *std::max_element(levels.begin() + from, levels.end());
        return std::find_if(levels.begin() + from, levels.end(),
                            [&](double level) { return level >= strongest * nearly; })
               - levels.begin();
    };
    const qsizetype burst = strong(noise, 0);
    return 0.01 * double(strong(hum, burst) - burst);
}

/// The longest pause within the sound, in seconds: the longest run of hundredths of a second, between its
/// first and last audible ones, that are more than 30 dB below its loudest.
double longestPause(const Audio& audio)
{
    const QList<double> levels = audio.cut(audio.audible()).envelope();
    const double floor = std::ranges::max(levels) / std::sqrt(1000.);
    qsizetype run = 0;
    qsizetype longest = 0;
    for (const double level : levels) {
        run = level < floor ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return 0.01 * double(longest);
}

/// What praat prints of the sound with a script that reads it into `sound`.
QByteArray measured(const Audio& audio, const QString& script)
{
    const QTemporaryDir folder;
    Files::writeScratch(folder.filePath("sound.raw"), audio.toPcm());
    Files::writeScratch(folder.filePath("measure.praat"),
                        QString("sound = Read Sound from raw 16-bit Little Endian file: \"%1\"\n"
                                "Override sampling frequency: %2\n%3")
                            .arg(folder.filePath("sound.raw"))
                            .arg(Audio::rate)
                            .arg(script)
                            .toUtf8());
    return Program::run("praat_nogui",
                        {"--no-pref-files", "--no-plugins", "--run", folder.filePath("measure.praat")})
        .trimmed();
}

/// A resonance of the sound, in Hz: its median over the time, as praat tracks it.
double resonance(const Audio& audio, int number, Span span)
{
    return measured(audio, QString(R"(To Formant (burg): 0, 5, 5500, 0.025, 50
resonance = Get quantile: %1, %2, %3, "hertz", 0.5
writeInfoLine: resonance
)")
                               .arg(number)
                               .arg(span.start)
                               .arg(span.end))
        .toDouble();
}

/// The first resonance of a vowel, over the middle half of the sound.
double firstResonance(const Audio& vowel)
{
    return resonance(vowel, 1, {vowel.seconds() / 4, vowel.seconds() * 3 / 4});
}

/// The colour of a noise: its level in each band of 500 Hz from 0.5 to 7.5 kHz, in dB about their mean.
QList<double> colourOf(const Audio& audio)
{
    QList<double> bands;
    for (const QByteArray& band : measured(audio, R"(To Spectrum: "yes"
To Ltas: 500
for band from 2 to 15
    level = Get value in bin: band
    appendInfoLine: level
endfor
)")
                                      .split('\n'))
        bands.append(band.toDouble());
    const double mean = std::accumulate(bands.begin(), bands.end(), 0.) / double(bands.size());
    for (double& band : bands)
        band -= mean;
    return bands;
}

/// How far apart two colours are: the root mean square of their difference, in dB.
double colourDistance(const QList<double>& one, const QList<double>& other)
{
    double sum = 0;
    for (qsizetype band = 0; band < one.size(); ++band)
        sum += std::pow(one[band] - other.value(band), 2);
    return std::sqrt(sum / double(one.size()));
}

/// How uneven a colour is: the root mean square of its bands about their mean, in dB.
double unevenness(const QList<double>& colour)
{
    return colourDistance(colour, QList<double>(colour.size(), 0.));
}

/// The root mean square of the sound, in dB below full scale.
double decibels(const Audio& audio)
{
    const QList<double> levels = audio.envelope();
    const double energy = std::inner_product(levels.begin(), levels.end(), levels.begin(), 0.);
    return 10 * std::log10(energy / double(levels.size()));
}

/// How much louder than its hold a held sound is in its first 150 ms and its last 100 ms, in dB: a way in
/// from a vowel or out into one.
std::pair<double, double> edgesOf(const Audio& audio)
{
    constexpr double in = 0.15;
    constexpr double out = 0.1;
    const Span heard = audio.audible();
    const double hold = decibels(audio.cut({heard.start + in, heard.end - out}));
    return {decibels(audio.cut({heard.start, heard.start + in})) - hold,
            decibels(audio.cut({heard.end - out, heard.end})) - hold};
}

/// The largest step of the hum below 300 Hz within 20 ms, in dB, leaving out the first and last 30 ms.
double largestHumStep(const Audio& audio)
{
    constexpr qsizetype apart = 2;
    constexpr qsizetype edge = 3;
    const Span heard = audio.audible();
    const QList<double> hum = audio.cut(heard).filtered("sinc -t 50 -300").envelope();
    double largest = 0;
    for (qsizetype index = edge; index + apart < hum.size() - edge; ++index)
        largest = std::max(largest, std::abs(20 * std::log10(hum[index + apart] / hum[index])));
    return largest;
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
            Hearing(const char* name, const QHash<QString, QStringList>& phones, Recogniser::Mean mean)
                : name(name)
                , listener(phones, mean)
            {
            }
            const char* name;
            Recogniser listener;
            Score amongAll;
            Score amongTheirKind;
            QMap<QString, Score> byKind;
        };
        std::array<Hearing, 2> hearings{{{"its own mean", phones, Recogniser::Mean::OfTheSound},
                                         {"the mean of all speech", phones, Recogniser::Mean::OfAllSpeech}}};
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

        // The floor that a child needs, against either mean.
        for (const Hearing& hearing : hearings)
            QVERIFY2(hearing.amongTheirKind.percent() >= 75, hearing.name);
    }

    void theHeldSoundsAreAsATeacherHoldsThem()
    {
        const auto sound = [this](const char* name) { return pureSound(m_course.sounds().at(name)); };
        // Each is held steady from its first moment to its last, with no way in from a vowel or out into one,
        // and "h" is a breath from its start.
        QStringList edges;
        bool steady = true;
        for (const char* name :
             {"m", "n", "ng", "l", "r", "w", "y", "f", "v", "th", "dh", "s", "z", "sh", "zh", "h"}) {
            const auto [in, out] = edgesOf(sound(name));
            edges.append(QString("%1 %2 %3").arg(name).arg(in, 0, 'f', 1).arg(out, 0, 'f', 1));
            steady = steady && std::abs(in) <= 2 && std::abs(out) <= 2;
        }
        qInfo("The first 150 ms and the last 100 ms against the hold, in dB: %s",
              qPrintable(edges.join(", ")));

        // "l" does not open with the wider mouth of a vowel, and "r" keeps its low third resonance to the
        // end.
        const Audio l = sound("l");
        const Span lHeard = l.audible();
        const double lIn = resonance(l, 1, {lHeard.start, lHeard.start + 0.15});
        const double lHold = resonance(l, 1, {lHeard.start + 0.15, lHeard.end - 0.1});
        const Audio r = sound("r");
        const Span rHeard = r.audible();
        const double rHold = resonance(r, 3, {rHeard.start + 0.15, rHeard.end - 0.15});
        const double rEnd = resonance(r, 3, {rHeard.end - 0.15, rHeard.end});
        qInfo(
            "l's first resonance %.0f Hz in its first 150 ms, %.0f in its hold; r's third %.0f in its hold, "
            "%.0f in its last 150 ms",
            lIn, lHold, rHold, rEnd);

        // "th" and "f" are soft and flat, far from the bright "s".
        const QList<double> s = colourOf(sound("s"));
        const double sh = colourDistance(colourOf(sound("sh")), s);
        const QList<double> th = colourOf(sound("th"));
        const QList<double> f = colourOf(sound("f"));
        // "ng" is not said as "m": it lies further from it than "n" does.
        const QList<double> m = colourOf(sound("m"));
        const double n = colourDistance(colourOf(sound("n")), m);
        const double ng = colourDistance(colourOf(sound("ng")), m);
        qInfo(
            "Colours apart, in dB: s from sh %.1f, from th %.1f, from f %.1f; h from sh %.1f; m from n %.1f, "
            "from ng %.1f; unevenness of th %.1f, of f %.1f",
            sh, colourDistance(th, s), colourDistance(f, s),
            colourDistance(colourOf(sound("h")), colourOf(sound("sh"))), n, ng, unevenness(th),
            unevenness(f));

        // The hum of a buzz is even.
        QStringList steps;
        double largestStep = 0;
        for (const char* name : {"v", "z", "zh", "dh"}) {
            const double step = largestHumStep(sound(name));
            steps.append(QString("%1 %2").arg(name).arg(step, 0, 'f', 1));
            largestStep = std::max(largestStep, step);
        }
        qInfo("The largest step of the hum within 20 ms, in dB: %s", qPrintable(steps.join(", ")));

        QVERIFY(steady);
        QVERIFY(std::abs(lIn - lHold) <= 100);
        QVERIFY(rHold < 2100 && rEnd < 2100);
        QVERIFY(colourDistance(th, s) >= 0.75 * sh && colourDistance(f, s) >= 0.75 * sh);
        QVERIFY(unevenness(th) < 6 && unevenness(f) < 6);
        QVERIFY(largestStep <= 4);
        QVERIFY(ng > 2 * n);
    }

    void theSoundsAreAsATeacherSaysThem()
    {
        const auto sound = [this](const char* name) { return pureSound(m_course.sounds().at(name)); };
        for (const char* stop : {"b", "d", "g", "j"}) {
            const double vowel = vowelSeconds(sound(stop));
            QVERIFY2(vowel <= 0.03, qPrintable(QString("%1 has %2 s of vowel").arg(stop).arg(vowel)));
        }
        // "b" and "d" are let go with a whisper of the vowel, no louder than the stop itself.
        for (const char* stop : {"b", "d"}) {
            constexpr qsizetype whisper = 2;
            const Audio audio = sound(stop);
            const QList<double> levels = audio.cut(audio.audible()).envelope();
            const double vowel = *std::max_element(levels.end() - whisper, levels.end());
            const double itself = *std::max_element(levels.begin(), levels.end() - whisper);
            const double louder = 20 * std::log10(vowel / itself);
            qInfo("The vowel after %s is %.1f dB louder than the stop", stop, louder);
            QVERIFY(louder < 0);
        }
        // "p" is a puff of breath, with no hum before or beneath it that a child would hear as "b", and "g"
        // lets go into its vowel at once, without a breath that would make it "k".
        const double pHum = share(sound("p"), "-300");
        const double gBreath = breathAfterTheBurst(sound("g"));
        qInfo("The hum of p has %.3f of its loudness; g breathes %.2f s after its burst", pHum, gBreath);
        QVERIFY(pHum < 0.05);
        QVERIFY(gBreath <= 0.03);
        // The sounds of a blend run together, as in a word: "ngk", not "ng" and then "k".
        for (const char* blend : {"nk", "qu", "x"}) {
            const double pause = longestPause(sound(blend));
            QVERIFY2(pause <= 0.06, qPrintable(QString("%1 pauses for %2 s").arg(blend).arg(pause)));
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

        // A teacher says a short vowel short, "a" as in "had", not "aaa", and holds a long one; "ai", "igh",
        // "oa", "ow" and "oi" glide as a speaker's do, "ai" from "e" towards "ee", "oi" from "aw".
        for (const char* name : {"a", "e", "i", "o", "u", "uu", "uh"}) {
            const double seconds = sound(name).audible().length();
            QVERIFY2(seconds <= 0.3, qPrintable(QString("%1 lasts %2 s").arg(name).arg(seconds)));
        }
        for (const char* name : {"ai", "ee", "igh", "oa", "oo", "yoo", "aw", "ow", "oi"}) {
            const double seconds = sound(name).audible().length();
            QVERIFY2(seconds >= 0.3 && seconds <= 0.8,
                     qPrintable(QString("%1 lasts %2 s").arg(name).arg(seconds)));
        }
        for (const char* name : {"ai", "igh", "oa", "ow", "oi"}) {
            const Audio vowel = sound(name);
            const Span heard = vowel.audible();
            // How far a resonance moves from the first part of the vowel to its last, as a ratio.
            const auto glide = [&](int number) {
                const auto part = [&](double from, double to) {
                    return resonance(
                        vowel, number,
                        {std::lerp(heard.start, heard.end, from), std::lerp(heard.start, heard.end, to)});
                };
                return std::abs(std::log(part(0.6, 0.85) / part(0.1, 0.3)));
            };
            const double moves = std::exp(std::max(glide(1), glide(2))) - 1;
            QVERIFY2(moves >= 0.1, qPrintable(QString("%1 moves by %2").arg(name).arg(moves)));
        }

        // By itself the voice says "a" no more open than "e", and "i" nearly as open.
        const double a = firstResonance(sound("a"));
        const double e = firstResonance(sound("e"));
        const double i = firstResonance(sound("i"));
        QVERIFY2(a > e + 60 && e > i + 100, qPrintable(QString("a %1, e %2, i %3 Hz").arg(a).arg(e).arg(i)));
    }
};

QTEST_GUILESS_MAIN(ClarityTest)
#include "ClarityTest.moc"
