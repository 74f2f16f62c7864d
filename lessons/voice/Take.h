#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// A word to be said.
struct SpokenWord {
    QString text;         ///< As it is shown, with its punctuation.
    QStringList phonemes; ///< Empty to leave the pronunciation to the voice.
};

/// The music of a song, line by line. A pitch is a MIDI note number: 60 is middle C.
struct Tune {
    struct Note {
        int pitch;
        double beats;
    };

    struct Line {
        static constexpr int beats = 8;

        QList<Note> notes;
        QList<QList<int>> chords; ///< They share the line evenly; each is a list of pitches from its root up.
        qsizetype wordCount = 0;
    };

    int tempo = 0; ///< Beats a minute.
    QList<Line> lines;
    QString name;

    double secondsPerBeat() const { return 60. / tempo; }
};

/// The order for one sound file.
struct Take {
    enum class Kind { Word, PureSound, Sentence, Effect, Song };

    Kind kind;
    QList<SpokenWord> words; ///< An effect's one word is its name.
    QString recording;       ///< A sound file that stands in for the synthetic voice, or empty.
    Tune tune;               ///< For a song.
};
