#pragma once

#include "lessons/voice/Audio.h"
#include "lessons/voice/Take.h"

/// Words as the synthetic voice says them, with the time of every phone.
struct Speech {
    struct Phone {
        QString name;
        Span span;
        qsizetype word; ///< The index of the word that it belongs to.
    };

    /// Says the words, taking `stretch` times as long as the voice would by itself, and letting "s" die away
    /// in `hissEnd` times the voice's own time.
    static Speech say(const QList<SpokenWord>& words, double stretch, double hissEnd = 1);

    Audio audio;
    QList<Phone> phones; ///< Without the pauses.
};
