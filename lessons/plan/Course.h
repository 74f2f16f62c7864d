#pragma once

#include "lessons/plan/CourseFile.h"
#include "lessons/plan/Word.h"

#include <QHash>
#include <QSet>

#include <map>

struct Module;

/// Spellings and tricky words: what one module adds, or all that a child knows by then.
struct Knowledge {
    QList<Spelling> spellings;
    QStringList trickyWords; ///< Learnt by sight, because the spellings known so far do not explain them.

    bool decodes(const Word& word) const;
};

/// The sounds, the word list and the teaching order. Whatever is wrong with them is thrown as a CourseError.
class Course {
public:
    explicit Course(const QString& folder);
    Q_DISABLE_COPY_MOVE(Course)

    /// The path of a file in the course's folder.
    QString file(const QString& name) const { return m_folder + '/' + name; }

    const std::map<QString, SpeechSound>& sounds() const { return m_sounds; }
    const SpeechSound& sound(const Line& name) const;
    /// Reads "sh" (the letters with their usual sound), "y=igh" (with another) or "k=" (silent).
    Spelling spelling(const Line& written) const;

    /// Every spelling that the word list uses.
    const QList<Spelling>& spellings() const { return m_spellings; }

    const std::map<QString, Word>& words() const { return m_words; }
    const Word& word(const Line& text) const;
    /// The word in whatever case, or null when the list lacks it.
    const Word* findWord(const QString& text) const;
    /// The word, which must be one that a young child knows, for a round to offer.
    const Word& wordToPractise(const Line& text) const;
    /// Whether hard.txt keeps the word out of the rounds.
    bool isTooHard(const Word& word) const { return m_tooHard.contains(word.text.toLower()); }

    Knowledge addedBy(const Module& module) const;
    /// The spellings that the teaching order gives the module, where it names them.
    const QList<Line>& spellingsNamedFor(const Module& module) const;
    /// What this module and all before it teach.
    Knowledge taughtBy(const Module& module) const;

private:
    void readSound(const Line& line);
    void readWord(const Line& line);
    void readModule(const Block& block);

    QString m_folder;
    std::map<QString, SpeechSound> m_sounds;
    QHash<QString, const SpeechSound*> m_usualSounds;
    QList<Spelling> m_spellings;
    std::map<QString, Word> m_words;
    QHash<QString, Knowledge> m_added;
    QHash<QString, QList<Line>> m_named;
    QSet<QString> m_tooHard;
};
