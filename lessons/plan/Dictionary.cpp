/*
 * Loads the word list first and then the pronunciations, of which it keeps only those whose word
 * is in the list, so the two loops must stay in this order.
 */
#include "lessons/plan/Dictionary.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(qPrintable(QString("%1 is missing: %2").arg(path, file.errorString())));
    return QString::fromUtf8(file.readAll());
}

} // namespace

const Dictionary& Dictionary::common()
{
    // Built at the first call and kept from then on; if the constructor throws, the next call
    // tries again.
    static const Dictionary dictionary(PHONICS_WORD_LIST, PHONICS_PRONUNCIATIONS);
    return dictionary;
}

Dictionary::Dictionary(const QString& wordList, const QString& pronunciations)
{
    // A capital marks a name, which a child need not know: "Gabe" may well be an alien.
    for (const QString& word : readAll(wordList).split('\n', Qt::SkipEmptyParts)) {
        if (word == word.toLower() && !word.contains('\''))
            m_words.insert(word);
    }
    static const QRegularExpression variant(R"(\(\d+\)$)");
    static const QRegularExpression stress(R"(\d)");
    for (const QString& line : readAll(pronunciations).toLower().split('\n', Qt::SkipEmptyParts)) {
        // From "read(1) r eh1 d" the word becomes "read" and the key "r eh d". Of several words
        // with the same key, the last one stays.
        const qsizetype space = line.indexOf(' ');
        const QString word = line.first(space).remove(variant);
        if (m_words.contains(word))
            m_saidAs.insert(line.sliced(space + 1).remove(stress).simplified(), word);
    }
}
