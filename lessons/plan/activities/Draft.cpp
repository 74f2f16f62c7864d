/*
 * Collects the rounds of one lesson as JSON objects and hands them over as a finished lesson. The
 * helpers for cards, choices and matches shape their faces and then go through the same add step,
 * which fills in what each round has in common. Practice is kept in a separate list, so a caller
 * notes it itself after adding a round. Shuffles draw on one random sequence, so an extra shuffle
 * early on changes the later ones. Limits on length and repetition are checked only at the end.
 */
#include "lessons/plan/activities/Draft.h"

#include "lessons/plan/activities/Fairness.h"

#include <algorithm>

namespace {

// Greedy: a candidate is kept if it is unlike the given ones and those kept before it, so earlier
// candidates win. The result can be shorter than count, which callers must check.
template <typename T, typename Alike>
QList<T> firstUnlike(QList<T> chosen, const QList<T>& candidates, qsizetype count, Alike alike)
{
    const qsizetype given = chosen.size();
    for (const T& candidate : candidates) {
        if (chosen.size() < given + count
            && std::ranges::none_of(chosen, [&](const T& other) { return alike(candidate, other); }))
            chosen.append(candidate);
    }
    // Drops the given ones, which were there only to compare with: with 2 given and a count of 3,
    // the list stops at 5 and the last 3 are returned.
    return chosen.mid(given);
}

} // namespace

Draft::Draft(const Script& script, const QString& path, const QString& place)
    : m_script(script)
    , m_path(path)
    , m_place(place)
    , m_chance(qChecksum(path.toUtf8()))
{
}

void Draft::add(const QString& kind, const QString& instruction, const QStringList& sounds, QJsonObject round)
{
    // These three keys overwrite any of the same name in the round passed in.
    round["kind"] = kind + ".qml";
    round["caption"] = m_script.caption(instruction);
    round["prompt"] = QJsonArray::fromStringList(QStringList{m_script.instruction(instruction)} + sounds);
    m_rounds.append(round);
}

void Draft::addCards(const QString& instruction, const QStringList& sounds, const Faces& cards,
                     const QJsonObject& heading)
{
    QJsonObject round{{"cards", toArray(cards)}};
    if (!heading.isEmpty())
        round["heading"] = heading;
    add("CardsRound", instruction, sounds, round);
}

void Draft::addPick(const QString& instruction, const QStringList& sounds, const QJsonObject& clue,
                    const Faces& right, const Faces& wrong, bool named)
{
    Faces choices = wrong;
    for (const QJsonObject& face : right)
        choices.append(with(face, {{"right", true}}));
    choices = shuffled(choices);

    // Built after the shuffle, so that the choices are named in the order in which they are
    // listed.
    QStringList prompt = sounds;
    if (named) {
        for (const QJsonObject& face : choices)
            prompt.append(face["sound"].toString());
    }
    add("PickRound", instruction, prompt, {{"clue", clue}, {"choices", toArray(choices)}});
}

// The three lists run in parallel: lower and says need an entry for each index of upper.
void Draft::addMatch(const QString& instruction, const Faces& upper, const Faces& lower,
                     const QList<QStringList>& says)
{
    Faces above;
    Faces below;
    QJsonArray sounds;
    for (qsizetype pair = 0; pair < upper.size(); ++pair) {
        // The pair number is attached before the lower faces are mixed, as afterwards nothing else
        // would tell which belong together.
        above.append(with(upper[pair], {{"pair", pair}}));
        below.append(with(lower[pair], {{"pair", pair}}));
        sounds.append(QJsonArray::fromStringList(says[pair]));
    }
    add("MatchRound", instruction, {}, {{"cards", toArray(above + disordered(below))}, {"says", sounds}});
}

void Draft::practise(const Words& words)
{
    Practice& round = m_practised.emplaceBack(Practice{words, {}});
    for (const Word* word : words) {
        for (const Spelling& spelling : word->spellings) {
            if (!round.spellings.contains(spelling))
                round.spellings.append(spelling);
        }
    }
}

Lesson Draft::finish() const
{
    if (m_rounds.size() > mostRounds)
        throw CourseError(m_place, QString("%1 has %2 rounds; a child sits through %3 at most")
                                       .arg(m_path)
                                       .arg(m_rounds.size())
                                       .arg(mostRounds));
    for (qsizetype first = 0, next = 0; first < m_rounds.size(); first = next) {
        const QJsonValue kind = m_rounds[first]["kind"];
        // Starts at first itself, so each run holds at least one round and the outer loop moves
        // on. A run of 8 passes, a ninth throws.
        for (next = first; next < m_rounds.size() && m_rounds[next]["kind"] == kind;)
            ++next;
        if (next - first > mostInARow)
            throw CourseError(m_place, QString("%1 has %2 rounds of %3 in a row; mix in others after %4")
                                           .arg(m_path)
                                           .arg(next - first)
                                           .arg(kind.toString().section('.', 0, 0))
                                           .arg(mostInARow));
    }
    return {m_path,
            "Rounds",
            {{"rounds", m_rounds},
             {"praise", m_script.praise()},
             {"retry", m_script.remark("retry")},
             {"farewell", m_script.remark("farewell")}},
            m_practised};
}

Faces Draft::disordered(const Faces& faces)
{
    Faces mixed = shuffled(faces);
    // Moving the first face to the end changes the order when the faces differ; a single face
    // stays as it is.
    if (mixed == faces)
        std::rotate(mixed.begin(), mixed.begin() + 1, mixed.end());
    return mixed;
}

Words Draft::unlike(const Words& beside, const Words& candidates, qsizetype count) const
{
    Words found = firstUnlike(beside, candidates, count,
                              [](const Word* a, const Word* b) { return Fairness::alike(*a, *b); });
    // Throws rather than return a short list, so callers can rely on getting exactly count.
    if (found.size() < count)
        failForWantOf("words whose pictures differ clearly");
    return found;
}

QList<Spelling> Draft::unlike(const QList<Spelling>& beside, const QList<Spelling>& candidates,
                              qsizetype count) const
{
    QList<Spelling> found = firstUnlike(beside, candidates, count, [](const Spelling& a, const Spelling& b) {
        return Fairness::alike(a, b);
    });
    if (found.size() < count)
        failForWantOf("spellings whose sounds differ clearly");
    return found;
}

void Draft::failForWantOf(const QString& what) const
{
    throw CourseError(m_place, QString("%1 needs more %2").arg(m_path, what));
}

QJsonArray toArray(const Faces& faces)
{
    QJsonArray array;
    for (const QJsonObject& face : faces)
        array.append(face);
    return array;
}
