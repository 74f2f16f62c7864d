#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

struct Word;

/// The plan of one movie, whose main.qml will be `<activity> { lesson: <data> }`.
///
/// The movie holds only what it needs: the template, every file of lessons/activities/ that a bundled file or
/// the data ("PickRound.qml") names, and every asset whose address stands in the data or, in quotes, in a
/// bundled file. So a template may write "picture/star.svg" or "effect/right.opus" itself.
struct Lesson {
    QString path;     ///< As in the table of modules.
    QString activity; ///< The template's name: "Story" for lessons/activities/Story.qml.
    QJsonObject data;
    QList<const Word*> practised; ///< One for each round in which the child blends, reads or spells a word.
};
