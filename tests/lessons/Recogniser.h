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
    /// The words that it may be asked to choose among, each with its phones (as the CMU dictionary has them,
    /// in either case, with or without stress).
    explicit Recogniser(const QHash<QString, QStringList>& words);
    ~Recogniser();
    Q_DISABLE_COPY_MOVE(Recogniser)

    /// The word among these that the sound is most like, or an empty text when it hears none.
    QString choose(const Audio& sound, const QStringList& words);

private:
    QTemporaryDir m_folder;
    std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)> m_decoder;
    QHash<QStringList, QByteArray> m_grammars;
};
