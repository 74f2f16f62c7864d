/*
 * Plans the lessons of the letter modules. The alphabet is read once, and then the button of each
 * module item picks a planner, which fills a fresh Draft that is finished into a Lesson. All
 * planners share one signature so that they fit in one table, even where they have no use for the
 * whole alphabet. The planners for quizzes, textbook and workbook come from LetterPractice, and
 * those here build their faces from a few shared helpers.
 */
#include "lessons/plan/activities/LetterLessons.h"

#include "core/data/Modules.h"
#include "lessons/plan/activities/LetterPractice.h"
#include "lessons/plan/activities/Strokes.h"
#include "lessons/plan/activities/WordRounds.h"

namespace {

constexpr int cardsOnPage = 3;

/// A letter in one of its forms, which says its name.
QJsonObject formFace(const Script& script, const Letter& letter, bool big)
{
    // The name's sound is asked for by the form's own character, so the letter must not be empty.
    const QString form = big ? letter.module->letter : letter.module->letter.toLower();
    return {
        {"text", form}, {"tile", true}, {"sound", script.assets().letterName(form.front(), letter.place)}};
}

/// Cards of the letter's words, which say its sound and then the word.
Faces wordCards(const Script& script, const Letter& letter, const Words& words)
{
    Faces cards;
    for (const Word* word : words) {
        // The word's text has the letter's spelling in brackets where it occurs. The "says" list
        // is added to the face and leaves its own "sound" in place.
        cards.append(with(script.wordFace(*word, {{letter.spelling}}),
                          {{"says", QJsonArray{script.sound(letter.spelling), script.sound(*word)}}}));
    }
    return cards;
}

/// Find the letter, in the forms given, among eight.
void addHunt(Draft& draft, const Letter& letter, const QList<Letter>& alphabet, const QString& instruction,
             const QList<bool>& bigForms)
{
    // Right and wrong tiles together. Three right ones leave room for five wrong ones, and four
    // leave room for four.
    constexpr int tiles = 8;
    const Script& script = draft.script();
    Faces right;
    for (const bool big : bigForms)
        right.append(formFace(script, letter, big));

    Faces wrong;
    for (const Letter& other : draft.shuffled(alphabet)) {
        // A big I and a small l are the same stroke to a beginner.
        const bool twins =
            QString("IL").contains(letter.module->letter) && QString("IL").contains(other.module->letter);
        // The wrong tiles go round the same forms as the right ones. With big, big, small, small,
        // the four wrong ones are big, big, small and small too, so the form alone gives nothing
        // away.
        if (other.module != letter.module && !twins && right.size() + wrong.size() < tiles)
            wrong.append(formFace(script, other, bigForms[wrong.size() % bigForms.size()]));
    }

    // When both forms are wanted, the first right face is big and the last small, so the clue
    // reads "Aa". When only one form is wanted, the first and last faces are equal and the clue
    // stays "a". The name is the same sound for either form.
    QJsonObject clue = right.first();
    if (right.first() != right.last())
        clue["text"] = right.first()["text"].toString() + right.last()["text"].toString();
    draft.addPick(instruction, {clue["sound"].toString()}, clue, right, wrong);
}

void planForms(Draft& draft, const Letter& letter, const QList<Letter>& alphabet)
{
    const Script& script = draft.script();
    const QJsonObject big = formFace(script, letter, true);
    const QJsonObject small = formFace(script, letter, false);
    const QString name = big["sound"].toString();
    // Both cards end with the same name, and only the remark before it tells which form is big and
    // which is small.
    draft.addCards("letter-forms", {name},
                   {with(big, {{"says", QJsonArray{script.remark("big"), name}}}),
                    with(small, {{"says", QJsonArray{script.remark("small"), name}}})});
    draft.addCards("letter-sound", {script.sound(letter.spelling)},
                   wordCards(script, letter, letter.words.first(2)), script.tileFace(letter.spelling));
    // The hunts go from one form to the other and then to both, so the mixed one comes after each
    // form was practised by itself. A hunt's list of forms also sets how many right tiles it has.
    addHunt(draft, letter, alphabet, "find-small", {false, false, false});
    addHunt(draft, letter, alphabet, "find-big", {true, true, true});
    addHunt(draft, letter, alphabet, "find-both", {true, true, false, false});
}

void planMouth(Draft& draft, const Letter& letter, const QList<Letter>&)
{
    const Script& script = draft.script();
    const auto shape = [&](const Line& name) {
        return script.assets().picture("mouth-" + name.text, name.place);
    };
    // The last mouth listed is the one that makes the sound. The first is added as "ready" only if
    // there is more than one, so a single mouth gives no "ready" member.
    QJsonObject mouth{{"letter", script.tileFace(letter.spelling)}, {"shape", shape(letter.mouth.last())}};
    if (letter.mouth.size() > 1)
        mouth["ready"] = shape(letter.mouth.first());

    const QString tip = script.assets().speech(letter.tip.text, letter.tip.place);
    // The tip's text goes into this first round only. The word rounds below reuse the plain mouth
    // object, since with() works on a copy.
    draft.add("MouthRound", "watch-mouth", {tip, script.sound(letter.spelling)},
              with(mouth, {{"tip", letter.tip.text}}));
    for (const Word* word : letter.words.first(4))
        draft.add("MouthRound", "mouth-word", {},
                  with(mouth, {{"word", script.wordFace(*word, {{letter.spelling}})}}));
}

void planWriting(Draft& draft, const Letter& letter, const QList<Letter>&)
{
    const Script& script = draft.script();
    // Rounds 0 and 1 write the small form, and 2 and 3 the big one. The even round of each pair
    // shows the strokes first and the odd one does not, so the instructions run watch-small,
    // trace-again, watch-big, trace-again.
    for (qsizetype round = 0; round < 4; ++round) {
        const bool big = round >= 2;
        const bool shown = round % 2 == 0;
        // A list of one word goes through wordCards so that the round says the same sounds as a
        // card does. Each round has a word of its own, which needs four words.
        const QJsonObject card = wordCards(script, letter, {letter.words[round]}).first();
        draft.add("TraceRound",
                  !shown ? "trace-again"
                  : big  ? "watch-big"
                         : "watch-small",
                  {},
                  with(layOutStrokes(big ? letter.bigStrokes : letter.smallStrokes),
                       {{"shown", shown}, {"word", card}, {"says", card["says"]}}));
    }
}

void planListening(Draft& draft, const Letter& letter, const QList<Letter>& alphabet)
{
    const Script& script = draft.script();
    const QString sound = script.sound(letter.spelling);
    // The answer's text gets its sound as any word does, and the thumb picture is laid over that
    // face.
    const auto answer = [&](const char* text, const char* picture) {
        return with(script.textFace({text, letter.place}),
                    {{"picture", script.assets().picture(picture, letter.place)}});
    };

    const Words having = draft.shuffled(letter.words).first(4);
    const Words lacking = WordRounds::lacking(draft, letter.spelling, draft.shuffled(allWords(alphabet)), 3);
    // The first round is a word that has the sound, so the child starts with a yes. The other
    // three that have it are mixed with the lacking ones, so with three of those there are seven
    // rounds.
    for (const Word* word : having.first(1) + draft.shuffled(having.sliced(1) + lacking)) {
        // The answer is whether the word is among the four chosen, which holds because the other
        // list was asked for words without the sound.
        const bool has = having.contains(word);
        // The marked text is kept under "solved" and not under "text", because the brackets would
        // show where the letter is.
        const QJsonObject clue =
            with(script.pictureFace(*word), {{"solved", script.wordFace(*word, {{letter.spelling}})["text"]},
                                             {"says", QJsonArray{sound, script.sound(*word)}}});
        // Yes and no keep their sides.
        const QJsonArray choices{
            with(answer("yes", "thumbs-up"), {{"right", has}, {"says", clue["says"]}}),
            with(answer("no", "thumbs-down"), {{"right", !has}, {"says", clue["says"]}})};
        draft.add("PickRound", "hear-sound", {sound, script.sound(*word)},
                  {{"aside", script.tileFace(letter.spelling)}, {"clue", clue}, {"choices", choices}});
    }
}

void planPictures(Draft& draft, const Letter& letter, const QList<Letter>&)
{
    const Script& script = draft.script();
    // Five words make a page of three and a page of two, as mid() stops at the end of the list.
    for (qsizetype first = 0; first < letter.words.size(); first += cardsOnPage) {
        draft.addCards("cards", {}, wordCards(script, letter, letter.words.mid(first, cardsOnPage)),
                       script.tileFace(letter.spelling));
    }
    for (const Word* word : draft.shuffled(letter.words).first(3))
        WordRounds::hearAndPickPicture(draft, *word, letter.words);
}

} // namespace

QList<Lesson> planLetterLessons(const Script& script)
{
    using Planner = void (*)(Draft&, const Letter&, const QList<Letter>&);
    // Keyed by the button of a module item. A new kind of letter lesson needs an entry here, or
    // its items are passed over.
    static const QHash<QString, Planner> planners{
        {"Alphabet", planForms},       {"Mouth", planMouth},        {"Animation", planWriting},
        {"Animation2", planListening}, {"Picture", planPictures},   {"Quiz1", planLetterQuiz},
        {"Quiz2", planPictureQuiz},    {"TB1", planLetterTextbook}, {"WB1", planLetterWorkbook}};

    const QList<Letter> alphabet = readLetters(script.course());
    QList<Lesson> lessons;
    for (const Letter& letter : alphabet) {
        for (const LessonItem& item : letter.module->items) {
            // A button that is not in the table gives a null planner, and its item gets no lesson
            // here.
            if (const Planner plan = planners.value(item.button)) {
                Draft draft(script, item.path, letter.place);
                plan(draft, letter, alphabet);
                lessons.append(draft.finish());
            }
        }
    }
    return lessons;
}
