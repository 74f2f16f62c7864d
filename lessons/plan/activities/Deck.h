#pragma once

#include "lessons/plan/activities/Book.h"

/// Deals the words that a lesson asks the child to read, so that no word comes twice: the book's own, each of
/// its spellings in turn, with every third from an earlier module.
class Deck {
public:
    /// `earlier` holds the books before this one, the latest last. `turn` is the spelling to begin with, as
    /// the lesson before left it.
    Deck(Draft& draft, const Book& book, const QList<Book>& earlier, qsizetype turn = 0);

    /// The next word that has a picture.
    const Word& deal();
    /// The next word, pictured or not, that is short enough to build from tiles.
    const Word& dealShort();
    /// The next three whose pictures differ clearly.
    Words dealThree();

    /// The first dozen pictured words, dealt or not, to draw wrong choices from.
    const Words& rivals() const { return m_rivals; }

    /// The spelling whose turn is next.
    qsizetype turn() const { return m_turn; }

private:
    /// The words left, two of the book's own before each earlier one.
    Words mixed() const;
    const Word& take(bool (*fits)(const Word*), const QString& wanted);
    const Word* takeOwn(bool (*fits)(const Word*));
    static const Word* takeFirst(Words& words, bool (*fits)(const Word*));

    Draft& m_draft;
    Words m_own;
    QList<Words> m_strands; ///< The book's own words with each of its spellings.
    qsizetype m_turn = 0;
    Words m_review; ///< Words of earlier books.
    Words m_rivals;
    int m_dealt = 0;
    int m_reviewed = 0;
};
