#pragma once

#include <QList>
#include <QStringList>

/// A stretch of time, in seconds.
struct Span {
    double start = 0;
    double end = 0;

    double length() const { return end - start; }
};

/// Mono sound in memory. Times are in seconds, and full scale is 1.
class Audio {
public:
    /// The voice's own rate, at which all sound is made.
    static constexpr int rate = 16000;

    Audio() = default;
    static Audio fromPcm(QByteArrayView pcm);
    /// What sox makes of an input (a file, or "-n" for none) with these effects.
    static Audio fromSox(const QString& input, const QString& effects = {});
    static Audio fromOpus(const QByteArray& opus);

    /// As 16-bit samples.
    QByteArray toPcm() const;
    QByteArray toOpus(int kilobitsPerSecond) const;

    double seconds() const { return double(m_samples.size()) / rate; }
    /// The root mean square of its loudest moment.
    double loudness() const;
    /// The root mean square of the sound without its pauses: of each hundredth of a second that is less than
    /// 20 dB below the loudest. Unlike `loudness`, it is fair to a short click as well as to a long vowel.
    double activeLoudness() const;
    /// From the first to the last moment that is not silent.
    Span audible() const;

    /// The sound after these effects of sox.
    Audio filtered(const QString& effects) const;
    Audio cut(Span span) const;
    Audio& fade(double in, double out);
    /// Brings it to that loudness, or as near as it gets without clipping.
    Audio& level(double loudness);
    /// Brings its `activeLoudness` to that, and rounds off the few peaks that would clip.
    Audio& levelActive(double loudness);
    /// Adds another sound from that time on, growing as needed.
    Audio& mix(const Audio& other, double at, double gain = 1);

    /// The root mean square of each hundredth of a second.
    QList<double> envelope() const;

private:
    Audio& amplify(double gain);

    QList<float> m_samples;
};
