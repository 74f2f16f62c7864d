/*
 * Plans the exercises that come before a story. Characters and tricky words follow the same
 * pattern: cards present them, then addPicks asks for them by sound among others. Last comes a
 * sentence to put in order, chosen with what the child knows.
 */
#include "lessons/plan/stories/Meeting.h"

#include "lessons/plan/activities/SentenceRounds.h"

namespace {

constexpr int leastCards = 2;
constexpr int mostCards = 4;
constexpr int mostChoices = 3;

/// Hear each of the faces in turn, and pick it among some of the others.
void addPicks(Draft& draft, const QString& instruction, const Faces& asked, const Faces& all)
{
    for (const QJsonObject& face : draft.shuffled(asked)) {
        // The right answer is taken out by comparing whole faces, so the faces asked must be equal
        // to those in all, sound included. Otherwise the answer could turn up again among the
        // wrong choices.
        Faces others = all;
        others.removeAll(face);
        const QString sound = face["sound"].toString();
        draft.addPick(instruction, {sound}, draft.script().speakerFace(sound, {{"text", face["name"]}}),
                      {face}, draft.shuffled(others).mid(0, mostChoices - 1));
    }
}

void addCharacters(Draft& draft, const QList<Story::Character>& characters)
{
    if (characters.size() < leastCards || characters.size() > mostCards)
        draft.failForWantOf(QString("lines \"meet:\", though %1 at most").arg(mostCards));

    const Script& script = draft.script();
    Faces introduced;
    Faces named;
    // Each character gets two faces with the same picture: the card speaks the introduction, while
    // the exercise speaks just the name.
    for (const auto& [name, introduction] : characters) {
        const QJsonObject face{{"picture", script.illustrator().portrait(introduction.scene)},
                               {"text", name.text}};
        introduced.append(
            with(face, {{"sound", script.assets().speech(introduction.text.text, name.place)}}));
        named.append(with(face, {{"sound", script.assets().speech(name.text, name.place)}}));
    }
    draft.addCards("meet", {}, introduced);
    // Only the first two characters are asked for, but all can appear as choices. The check of the
    // count above ensures that there are two.
    addPicks(draft, "pick-character", named.first(leastCards), named);
}

void addTrickyWords(Draft& draft, const Book& book)
{
    QStringList used;
    for (const Story::Page& page : book.story.pages) {
        for (const Line& word : plainWords(page.text))
            used.append(word.text);
    }

    Faces all;
    Faces met;
    for (const Line& word : book.trickyWords) {
        // Every tricky word of the book can be a wrong choice, but only those in the story are
        // taught, four at most and in the book's order. Case is ignored, so "The" at the start of
        // a sentence counts as "the".
        all.append(draft.script().trickyFace(word));
        if (used.contains(word.text, Qt::CaseInsensitive) && met.size() < mostCards)
            met.append(all.last());
    }
    if (met.size() < leastCards)
        draft.failForWantOf("of its module's tricky words in its story");
    draft.addCards("tricky-cards", {}, met);
    addPicks(draft, "pick-heard-word", met, all);
}

} // namespace

void planMeeting(Draft& draft, const Book& book)
{
    addCharacters(draft, book.story.characters);
    addTrickyWords(draft, book);
    const Course& course = draft.script().course();
    SentenceRounds::order(
        draft, SentenceRounds::readableSentence(course, book.known, book.story.sentences, 0), book.known);
}
