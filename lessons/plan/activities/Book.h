#pragma once

#include "lessons/plan/activities/Draft.h"
#include "lessons/plan/stories/Story.h"

struct LessonItem;
struct Module;

/// Spellings that a book introduces together, with words that have them.
struct SoundGroup {
    QList<Pattern> patterns;
    Words words;
};

/// A sentence to complete or to put in order.
struct BookSentence {
    Line text;
    Words misfits; ///< Words that the child can read by then and that make no sense in its gap.
};

/// What books.txt says of one book, or of one row of lessons of a book that has two.
struct Book {
    const Module* module;
    QString row; ///< The number that ends the captions of this row's lessons; empty for a book with one row.
    Words words;
    QList<SoundGroup> sounds; ///< The one that it is named for first.
    QList<BookSentence> sentences;
    QList<Line> trickyWords;
    QList<Line> aliens; ///< Made-up words, as graphemes with dots between them.
    Knowledge known;    ///< What the child can read by now.
    Story story;
    QString place;

    /// Its lesson with that caption, such as "Story", or null.
    const LessonItem* item(const QString& caption) const;

    QList<Pattern> patterns() const;
};

/// The books in the order of teaching.
QList<Book> readBooks(const Course& course);
