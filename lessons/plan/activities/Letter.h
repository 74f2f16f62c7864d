#pragma once

#include "lessons/plan/activities/Draft.h"

struct Module;

/// What letters.txt says of one letter.
struct Letter {
    const Module* module;
    Spelling spelling;
    Words words; ///< The key word first.
    QList<Line> mouth;
    Line tip;
    QList<Line> smallStrokes;
    QList<Line> bigStrokes;
    QString place;

    /// Those of its words that start with it, or all of them when too few do.
    Words clearestWords() const;
};

/// The 26 letters in the order of the alphabet.
QList<Letter> readLetters(const Course& course);
