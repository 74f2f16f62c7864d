#pragma once

#include <QList>
#include <QStringList>

/// One of the sounds of English as a child learns them; "x" and "ar" count as one although each has two
/// phones.
struct SpeechSound {
    QString name;
    QStringList phones;      ///< As the voice knows them, such as "aa" and "r".
    QList<QStringList> also; ///< What a dictionary may give for it instead.
    QString place;

    bool isVowel() const;
};

/// A grapheme with the sound that it stands for.
struct Spelling {
    QString letters;                    ///< Such as "sh"; "a_e" is split around the grapheme after it.
    const SpeechSound* sound = nullptr; ///< Null for silent letters.

    bool isSplit() const { return letters.contains('_'); }
    bool operator==(const Spelling&) const = default;
};

/// A word of the word list, split into its graphemes.
struct Word {
    QString text;
    QList<Spelling> spellings;
    qsizetype stressed = 0; ///< The index of the spelling that bears the stress.
    QString picture;        ///< Empty when no picture shows it.
    QStringList otherNames; ///< What else a child might call the picture.
    QString place;

    /// Its phones, with "1" after the stressed vowel and "0" after the others.
    QStringList phones() const;
    bool has(const SpeechSound* sound) const;
};

/// The letters of a word with these spellings, each with the index of its spelling.
QList<std::pair<QChar, qsizetype>> spellOut(const QList<Spelling>& spellings);
