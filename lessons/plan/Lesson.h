#pragma once

#include "lessons/plan/Word.h"

#include <QJsonObject>
#include <QList>
#include <QString>

/// A round in which the child blends, reads or spells words, with the spellings that it practises: all of
/// a word's, or only the one at its gap.
struct Practice {
    QList<const Word*> words;
    QList<Spelling> spellings;
};

/// The plan of one movie, whose main.qml will be `<activity> { lesson: <data> }`.
///
/// The movie holds only what it needs: the template, every file of lessons/activities/ that a bundled file or
/// the data ("PickRound.qml") names, and every asset whose address stands in the data or, in quotes, in a
/// bundled file. So a template may write "picture/star.svg" or "effect/right.opus" itself.
struct Lesson {
    QString path;     ///< As in the table of modules.
    QString activity; ///< The template's name: "Story" for lessons/activities/Story.qml.
    QJsonObject data;
    QList<Practice> practised;
};
