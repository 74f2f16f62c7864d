#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>

/// The words that a child may already know, in writing and by sound: those of a list of common words, with
/// their pronunciations from the CMU dictionary. It tells a made-up word from a real one.
class Dictionary {
public:
    /// The one that the build was configured with. Throws a std::runtime_error when a file is missing.
    static const Dictionary& common();

    Dictionary(const QString& wordList, const QString& pronunciations);

    bool has(const QString& text) const { return m_words.contains(text.toLower()); }
    /// A common word that is said with these phones, whatever its stress, or "" when there is none.
    QString wordSaidAs(const QStringList& phones) const { return m_saidAs.value(phones.join(' ')); }

private:
    QSet<QString> m_words;
    QHash<QString, QString> m_saidAs; ///< Phones between spaces, without stress, and a word said so.
};
