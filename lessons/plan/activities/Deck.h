#pragma once

#include "lessons/plan/activities/Book.h"

/// Deals the words that a lesson asks the child to read: those with the book's main sound first, then its
/// others, then those of earlier books, so that no word comes twice.
class Deck {
public:
    /// `earlier` holds the books before this one, the latest last.
    Deck(Draft& draft, const Book& book, const QList<Book>& earlier);

    /// The next word that has a picture.
    const Word& deal();
    /// The next word, pictured or not, that is short enough to build from tiles.
    const Word& dealShort();
    /// The next three whose pictures differ clearly.
    Words dealThree();

    /// The first dozen pictured words, dealt or not, to draw wrong choices from.
    const Words& rivals() const { return m_rivals; }

private:
    const Word& take(bool (*fits)(const Word*), const QString& wanted);

    Draft& m_draft;
    Words m_left;
    Words m_rivals;
};
