/*
 * Keeps sound as float samples and turns them to and from 16-bit PCM, the form in which they are
 * piped through sox and the opus tools. Loudness is measured on an envelope of 10 ms steps, and
 * the levelling methods take their gain from it. Sounds are edited by cutting, fading and mixing,
 * where times are first rounded to whole samples.
 */
#include "lessons/voice/Audio.h"

#include "lessons/tools/Program.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr float fullScale = 32767;
constexpr double envelopeStep = 0.01;
constexpr double highestPeak = 0.89;

qsizetype samplesIn(double seconds)
{
    return std::lround(seconds * Audio::rate);
}

// Describes the raw sound at either end of the pipe: `runSox` puts it before the effects as the
// output, and `filtered` passes it as the input too.
const QStringList pipedPcm{"-t", "s16", "-L", "-c", "1", "-r", QString::number(Audio::rate), "-"};

Audio runSox(const QStringList& input, const QString& effects, const QByteArray& pcm)
{
    // Repeatable random numbers and no dither, so that the same input gives the same samples.
    const QStringList repeatably{"-R", "-D"};
    return Audio::fromPcm(
        Program::run("sox", repeatably + input + pipedPcm + effects.split(' ', Qt::SkipEmptyParts), pcm));
}

} // namespace

Audio Audio::fromPcm(QByteArrayView pcm)
{
    Audio audio;
    audio.m_samples.resize(pcm.size() / 2);
    for (qsizetype index = 0; float& sample : audio.m_samples)
        sample = qFromLittleEndian<qint16>(pcm.data() + 2 * index++) / fullScale;
    return audio;
}

Audio Audio::fromSox(const QString& input, const QString& effects)
{
    return runSox({input}, effects, {});
}

Audio Audio::fromOpus(const QByteArray& opus)
{
    return fromPcm(
        Program::run("opusdec", {"--quiet", "--no-dither", "--rate", QString::number(rate), "-", "-"}, opus));
}

QByteArray Audio::toPcm() const
{
    QByteArray pcm(2 * m_samples.size(), Qt::Uninitialized);
    // Mixing can go beyond full scale, and such a sample would not fit into 16 bits without the
    // clamp: 1.5 becomes 32767.
    for (qsizetype index = 0; const float sample : m_samples)
        qToLittleEndian(qint16(std::lround(std::clamp(sample, -1.F, 1.F) * fullScale)),
                        pcm.data() + 2 * index++);
    return pcm;
}

QByteArray Audio::toOpus(int kilobitsPerSecond) const
{
    // A stream's serial number is random unless it is given.
    return Program::run("opusenc",
                        {"--quiet", "--serial", "1", "--padding", "0", "--bitrate",
                         QString::number(kilobitsPerSecond), "--raw", "--raw-chan", "1", "--raw-rate",
                         QString::number(rate), "-", "-"},
                        toPcm());
}

double Audio::loudness() const
{
    // The ear gathers loudness over about a tenth of a second.
    constexpr qsizetype steps = 10;
    const QList<double> levels = envelope();
    double loudest = 0;
    for (auto first = levels.begin(); first != levels.end(); ++first) {
        const auto last = first + std::min<qsizetype>(steps, levels.end() - first);
        // The squares are divided by ten even where fewer steps are left, so a shorter sound
        // counts as quieter: a single step at 0.5 gives sqrt(0.25 / 10), about 0.16.
        loudest = std::max(loudest, std::inner_product(first, last, first, 0.) / steps);
    }
    return std::sqrt(loudest);
}

double Audio::activeLoudness() const
{
    constexpr double floorShare = 0.1;
    const QList<double> levels = envelope();
    if (levels.isEmpty())
        return 0;
    const double floor = std::ranges::max(levels) * floorShare;
    double energy = 0;
    qsizetype count = 0;
    for (const double level : levels) {
        // In silence the floor is 0 as well, and the second test keeps the count at 0.
        if (level >= floor && level > 0) {
            energy += level * level;
            ++count;
        }
    }
    return count == 0 ? 0 : std::sqrt(energy / double(count));
}

Span Audio::audible() const
{
    constexpr double silenceBelow = 0.02;
    const QList<double> levels = envelope();
    const auto heard = [floor = loudness() * silenceBelow](double level) { return level > floor; };
    // If steps 3 to 7 are heard, this gives 0.03 to 0.08 s. If none is, the start is the end of
    // the sound and the end is 0, which `cut` turns into an empty sound.
    return {double(std::ranges::find_if(levels, heard) - levels.begin()) * envelopeStep,
            double(levels.rend() - std::find_if(levels.rbegin(), levels.rend(), heard)) * envelopeStep};
}

Audio Audio::filtered(const QString& effects) const
{
    return runSox(pipedPcm, effects, toPcm());
}

Audio Audio::cut(Span span) const
{
    const qsizetype first = std::max<qsizetype>(samplesIn(span.start), 0);
    Audio part;
    part.m_samples = m_samples.mid(first, std::max<qsizetype>(samplesIn(span.end) - first, 0));
    return part;
}

Audio& Audio::fade(double in, double out)
{
    const auto ramp = [size = m_samples.size()](auto sample, qsizetype length) {
        // A fade of 0.01 s has 160 samples: the first becomes 0 and the 81st is halved. A length
        // of 0 never enters the loop, so nothing is divided by it.
        for (qsizetype index = 0; index < std::min(length, size); ++index)
            *sample++ *= float(index) / float(length);
    };
    ramp(m_samples.begin(), samplesIn(in));
    ramp(m_samples.rbegin(), samplesIn(out));
    return *this;
}

Audio& Audio::level(double loudness)
{
    return amplify(loudness / this->loudness());
}

Audio& Audio::levelActive(double loudness)
{
    // The few peaks of a burst or a hiss would hold the whole sound down, so they are rounded off instead.
    constexpr float knee = 0.6F;
    constexpr float room = float(highestPeak) - knee;
    const double gain = loudness / activeLoudness();
    // Silence has an active loudness of 0, which gives no usable gain, so it stays as it is.
    if (!std::isfinite(gain))
        return *this;
    for (float& sample : m_samples) {
        const float raised = float(sample * gain);
        // Up to the knee, samples are scaled evenly. What lies beyond is squeezed into the
        // remaining 0.29: a raised sample of 0.89 comes out at about 0.82, and none passes 0.89.
        sample = std::abs(raised) <= knee
                     ? raised
                     : std::copysign(knee + room * std::tanh((std::abs(raised) - knee) / room), raised);
    }
    return *this;
}

Audio& Audio::amplify(double gain)
{
    float peak = 0;
    for (const float sample : std::as_const(m_samples))
        peak = std::max(peak, std::abs(sample));
    // The gain stops where the highest sample reaches 0.89: with a peak of 0.5, a gain of 3
    // becomes 1.78. Silence is left alone, whatever gain `level` worked out for it.
    if (peak > 0)
        *this = Audio().mix(*this, 0, std::min(gain, highestPeak / peak));
    return *this;
}

Audio& Audio::mix(const Audio& other, double at, double gain)
{
    const qsizetype first = samplesIn(at);
    // The sound grows but never shrinks: 4000 samples added at 0.5 s need at least 12000. With a
    // gain of -1, the other sound is taken out instead.
    m_samples.resize(std::max(m_samples.size(), first + other.m_samples.size()));
    for (auto target = m_samples.begin() + first; const float sample : other.m_samples)
        *target++ += float(sample * gain);
    return *this;
}

QList<double> Audio::envelope() const
{
    const qsizetype step = samplesIn(envelopeStep);
    QList<double> levels;
    for (qsizetype first = 0; first < m_samples.size(); first += step) {
        const auto begin = m_samples.begin() + first;
        const auto end = begin + std::min(step, m_samples.size() - first);
        // A last step that is not full is still divided by the whole step, as if silence followed
        // it.
        levels.append(std::sqrt(std::inner_product(begin, end, begin, 0.) / double(step)));
    }
    return levels;
}
