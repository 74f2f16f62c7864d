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

    /// How long the parts of each sound are.
    enum class Timing {
        Own,     ///< As the voice has them.
        Teacher, ///< As a teacher says words: "s" runs on into the vowel, "t" holds its closure.
    };

    /// The statistical voice that says all speech, or one cut from recordings, which says the same phones at
    /// the same times where it can.
    enum class Voice { Modelled, Recorded };

    /// Says the words, taking `stretch` times as long as the voice would by itself.
    static Speech say(const QList<SpokenWord>& words, double stretch, Timing timing = Timing::Own,
                      Voice voice = Voice::Modelled);

    Audio audio;
    QList<Phone> phones; ///< Without the pauses.
};
