#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/// A word to be said.
struct SpokenWord {
    QString text;         ///< As it is shown, with its punctuation.
    QStringList phonemes; ///< Empty to leave the pronunciation to the voice.

    bool operator==(const SpokenWord&) const = default;
};

/// The order for one sound file.
struct Take {
    enum class Kind { Word, PureSound, Sentence, Effect };

    Kind kind;
    QList<SpokenWord> words; ///< Only a sentence has several. An effect's one word is its name.
    QString recording;       ///< A sound file that stands in for the synthetic voice, or empty.

    bool operator==(const Take&) const = default;
};
