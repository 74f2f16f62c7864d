#pragma once

#include "lessons/plan/activities/Book.h"

#include <QSet>

/// How often each spelling has come back in the books after the one that taught it, as far as the course is
/// planned, so that the next book goes back over those that were met least since.
class Revisits {
public:
    explicit Revisits(const Course& course);

    /// How much a word of an earlier book would do for the spellings that are due in this module.
    int need(const Word& word, const Module& module) const;
    int need(const Spelling& spelling, const Module& module) const;
    void record(const Word& word, const Module& module) { record(word.spellings, module); }
    /// Counts the rounds of a lesson of that module.
    void record(const QList<Practice>& rounds, const Module& module);
    /// How often the pattern's spellings have been practised so far in the module that teaches them; the
    /// least of them.
    int atHome(const Pattern& pattern) const;
    /// The index of the word's spelling that is most due, or -1 when none is.
    qsizetype neediest(const Word& word, const Module& module) const;

private:
    struct Tally {
        int rounds = 0;
        QSet<const Module*> books;
    };
    /// Each spelling that the teaching order names, with the module that teaches it.
    QList<std::pair<Spelling, const Module*>> m_taught;
    QHash<qsizetype, Tally> m_tallies; ///< By the index in m_taught.
    QHash<qsizetype, int> m_atHome;

    /// The index in m_taught, or -1 for a spelling that the module itself teaches, or nobody.
    qsizetype indexOf(const Spelling& spelling, const Module& module) const;
    qsizetype indexOf(const Spelling& spelling) const;
    void record(const QList<Spelling>& spellings, const Module& module);
};

/// Deals the words that a lesson asks the child to read, so that no word comes twice: the book's own, each of
/// its spellings in turn, with every third from an earlier module.
class Deck {
public:
    /// `book` is one of `books`, which are in the order of teaching; those before it are gone over. `turn` is
    /// the spelling to begin with, as the lesson before left it.
    Deck(Draft& draft, const Book& book, const QList<Book>& books, const Revisits& revisits,
         qsizetype turn = 0);

    /// The next word that has a picture.
    const Word& deal();
    /// The next word, pictured or not, that is short enough to build from tiles.
    const Word& dealShort();
    /// The word of an earlier book, pictured if asked, that brings back most of what is due, or null.
    const Word* revisit(bool pictured);
    /// The next three whose pictures differ clearly.
    Words dealThree();

    /// The first dozen pictured words, dealt or not, to draw wrong choices from.
    const Words& rivals() const { return m_rivals; }

    /// The spelling whose turn is next.
    qsizetype turn() const { return m_turn; }

    /// The index of the spelling that a gap in the word should ask for: the book's own, or else the one of
    /// an earlier book that is most due to come back.
    qsizetype gapIn(const Word& word, const QList<Pattern>& patterns) const;

private:
    /// The words left, two of the book's own before each earlier one.
    Words mixed() const;
    const Word& take(bool (*fits)(const Word*), const QString& wanted, bool (*looser)(const Word*) = nullptr);
    const Word* takeOwn(bool (*fits)(const Word*), bool (*looser)(const Word*) = nullptr);
    const Word* takeReview(bool (*fits)(const Word*), bool ownToo = false);
    static const Word* takeFirst(Words& words, bool (*fits)(const Word*));

    Draft& m_draft;
    const Module& m_module;
    Revisits m_revisits; ///< With the words that this lesson has dealt so far.
    Words m_own;
    QList<Pattern> m_patterns;
    QList<Words> m_strands; ///< The book's own words with each of its patterns.
    qsizetype m_turn = 0;
    Words m_review; ///< Words of earlier books.
    Words m_rivals;
    int m_dealt = 0;
    int m_reviewed = 0;
};
