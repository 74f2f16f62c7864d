#pragma once

#include "lessons/plan/Lesson.h"
#include "lessons/plan/activities/Script.h"

#include <QRandomGenerator>

using Faces = QList<QJsonObject>;
using Words = QList<const Word*>;

/// A lesson of rounds in the making. Its chance depends on its path alone, so it comes out the same each
/// time.
class Draft {
public:
    /// Beyond this a young child's attention is gone, and so is the point of more of the same.
    static constexpr int mostRounds = 16;
    static constexpr int mostInARow = 8;

    /// `place` is blamed when the course has too few words for a round.
    Draft(const Script& script, const QString& path, const QString& place);

    const Script& script() const { return m_script; }
    qsizetype rounds() const { return m_rounds.size(); }

    /// Adds a round played by `kind`.qml, whose prompt is the instruction followed by those sounds.
    void add(const QString& kind, const QString& instruction, const QStringList& sounds, QJsonObject round);

    void addCards(const QString& instruction, const QStringList& sounds, const Faces& cards,
                  const QJsonObject& heading = {});

    /// Adds a choice in shuffled order. Pictures among the choices are named aloud when `named` is set.
    void addPick(const QString& instruction, const QStringList& sounds, const QJsonObject& clue,
                 const Faces& right, const Faces& wrong, bool named = false);

    /// Adds faces to be joined, each upper one to the lower one of its index.
    void addMatch(const QString& instruction, const Faces& upper, const Faces& lower,
                  const QList<QStringList>& says);

    /// Counts the round just added as practice of the words' spellings, each once.
    void practise(const Words& words);
    void practise(const Word& word) { practise(Words{&word}); }
    /// Counts the round just added as practice of the word's one spelling that it asks for.
    void practise(const Word& word, qsizetype spelling)
    {
        m_practised.append({{&word}, {word.spellings[spelling]}});
    }

    Lesson finish() const;

    template <typename T>
    QList<T> shuffled(QList<T> list)
    {
        for (qsizetype count = list.size(); count > 1; --count)
            list.swapItemsAt(count - 1, m_chance.bounded(int(count)));
        return list;
    }

    /// Shuffled so that the order is not the given one, where there is another.
    Faces disordered(const Faces& faces);

    /// The first `count` of the candidates that are like none of `beside`, nor like each other.
    Words unlike(const Words& beside, const Words& candidates, qsizetype count) const;
    QList<Spelling> unlike(const QList<Spelling>& beside, const QList<Spelling>& candidates,
                           qsizetype count) const;

    [[noreturn]] void failForWantOf(const QString& what) const;

private:
    const Script& m_script;
    QString m_path;
    QString m_place;
    QRandomGenerator m_chance;
    QJsonArray m_rounds;
    QList<Practice> m_practised;
};

QJsonArray toArray(const Faces& faces);
