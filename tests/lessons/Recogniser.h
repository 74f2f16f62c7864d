#pragma once

#include "lessons/voice/Audio.h"

#include <QHash>
#include <QTemporaryDir>

#include <memory>

struct ps_decoder_s;

/// An outside listener: a speech recogniser for American English that must choose what it heard among a few
/// words, as a child who knows them would.
class Recogniser {
public:
    /// What the sound is heard against, to be fair to the voice and the room it was recorded in.
    enum class Mean {
        OfTheSound, ///< For a word: what stays the same through it is taken for the voice and the room.
        /// For one sound held by itself, whose mean would be the very sound: the speech of all the voices
        /// that the recogniser learnt from.
        OfAllSpeech,
    };

    /// The words that it may be asked to choose among, each with its phones (as the CMU dictionary has them,
    /// in either case, with or without stress).
    explicit Recogniser(const QHash<QString, QStringList>& words, Mean mean = Mean::OfTheSound);
    ~Recogniser();
    Q_DISABLE_COPY_MOVE(Recogniser)

    /// The word among these that the sound is most like, or an empty text when it hears none.
    QString choose(const Audio& sound, const QStringList& words);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)> m_decoder;
    QHash<QStringList, QByteArray> m_grammars;
    QList<float> m_allSpeech; ///< The mean of all speech, or empty to take each sound's own.
};
