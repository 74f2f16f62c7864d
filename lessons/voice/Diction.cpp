#include "lessons/voice/Diction.h"

#include "lessons/voice/PureSound.h"

#include <QHash>

namespace {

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

} // namespace

Audio clearer(const Speech& speech)
{
    Audio audio = speech.audio;
    clarifyHisses(audio, speech);
    addBuzzes(audio, speech);
    return audio;
}
