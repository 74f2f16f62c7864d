/*
 * Builds FillRound rounds out of a sentence, either with one word missing or with all its words to
 * be put in order. A line is first parsed into a Sentence, with its words, reading and clue, and
 * refused at its place if it is too long or holds a word that the child can neither decode nor
 * knows by sight. Slots, tiles and answers are then laid out together and go through addFill into
 * the draft. A line with brackets takes its clue from the bracketed word's picture, a story page
 * from its scene.
 */
#include "lessons/plan/activities/SentenceRounds.h"

#include "lessons/plan/activities/Fairness.h"

#include <QRegularExpression>

namespace {

/// More would not fit across the page at a size that a child can tap.
constexpr int mostLetters = 30;
constexpr int mostWords = 6;

// A sentence on its way to a round. Only readSentence sets the pictured word and its index, so
// both keep their defaults for a story page, and `tricky` stays empty until an order round fills
// it.
struct Sentence {
    QList<Line> words; ///< With their punctuation.
    QJsonObject reading;
    QJsonObject clue;
    qsizetype picturedIndex = -1;
    const Word* pictured = nullptr;
    QStringList tricky; ///< The words that the child knows by sight only, without their punctuation.
};

Sentence plainSentence(const Script& script, const Line& line, const QJsonObject& clue)
{
    // Spaces and punctuation count as characters, but brackets do not, since readSentence removes
    // them first. Exactly 30 characters or 6 words still pass.
    if (line.text.size() > mostLetters || line.words().size() > mostWords)
        line.fail(QString("a sentence may have %1 words and %2 characters at most")
                      .arg(mostWords)
                      .arg(mostLetters));
    return {line.words(), script.assets().sentence(line.text, line.place), clue};
}

Sentence readSentence(const Script& script, const Line& line)
{
    // Punctuation has to stand outside the brackets: "The [hen]." matches, "The [hen.]" does not.
    static const QRegularExpression brackets(R"(\[(\w+)\])");
    const QRegularExpressionMatch match = brackets.match(line.text);
    if (!match.hasMatch())
        line.fail("a sentence needs brackets around a pictured word");
    const Word& pictured = script.course().wordToPractise({match.captured(1), line.place});
    Sentence sentence = plainSentence(script, {QString(line.text).remove('[').remove(']'), line.place},
                                      script.pictureFace(pictured));
    // The spaces before the bracket count the words before it: "The red [hen] sat" has two, so the
    // index is 2. This agrees with the list of words as long as single spaces part them.
    sentence.picturedIndex = line.text.first(match.capturedStart()).count(' ');
    sentence.pictured = &pictured;
    return sentence;
}

Line bareWord(const Line& word)
{
    // Only the end of the word is trimmed: "sat." becomes "sat", while an apostrophe inside a word
    // stays.
    static const QRegularExpression punctuation(R"(\W+$)");
    return {QString(word.text).remove(punctuation), word.place};
}

/// The sentence's words that the child reads by sight, which bear the mark of tricky words.
QStringList trickyIn(const Course& course, const Knowledge& known, const QList<Line>& words)
{
    QStringList tricky;
    for (const Line& word : words) {
        const QString bare = bareWord(word).text;
        const Word* listed = course.findWord(bare);
        // A tricky word that the child can decode by now no longer bears the mark. The lookup
        // ignores case, so "The" finds "the", but the sentence's own writing is stored, because
        // the callers compare it exactly.
        if (known.trickyWords.contains(bare, Qt::CaseInsensitive) && (!listed || !known.decodes(*listed)))
            tricky.append(bare);
    }
    return tricky;
}

// The face is made from the bare word, so that its look and sound belong to the word itself; then
// the text with its punctuation replaces the bare one on the tile.
QJsonObject tileFace(const Script& script, const Line& word, const QStringList& tricky)
{
    const Line bare = bareWord(word);
    const QJsonObject face = tricky.contains(bare.text) ? script.trickyFace(bare) : script.textFace(bare);
    return with(face, {{"text", word.text}, {"tile", true}});
}

// The recording of the whole sentence serves three times: as the round's opening sound, as what
// the clue says and as what the finished round says.
void addFill(Draft& draft, const QString& instruction, const Sentence& sentence, const QJsonArray& places,
             const Faces& tiles, const QJsonArray& answers)
{
    const QString sound = sentence.reading["sound"].toString();
    const QJsonArray says{sound};
    draft.add("FillRound", instruction, {sound},
              {{"clue", with(sentence.clue, {{"says", says}})},
               {"slots", places},
               {"tiles", toArray(tiles)},
               {"answers", answers},
               {"says", says},
               {"sentence", sentence.reading}});
}

void addOrder(Draft& draft, const Sentence& sentence)
{
    QJsonArray places;
    QJsonArray answers;
    Faces tiles;
    for (const Line& word : sentence.words) {
        // The turn is the index of the slot's answer, so it must be read before that answer is
        // appended. "The cat sat." gets the turns 0, 1 and 2.
        places.append(QJsonObject{{"text", word.text}, {"turn", answers.size()}});
        answers.append(word.text);
        tiles.append(tileFace(draft.script(), word, sentence.tricky));
    }
    addFill(draft, "order-sentence", sentence, places, draft.disordered(tiles), answers);
}

/// The first word that the child cannot read, or "".
QString hardWord(const Course& course, const Knowledge& known, const Line& line)
{
    // Bracketed lines arrive here as they were written, so their brackets go before the words are
    // looked up.
    for (const Line& word : plainWords({QString(line.text).remove('[').remove(']'), line.place})) {
        const Word* listed = course.findWord(word.text);
        // Either kind of knowledge is enough: a tricky word need not be in the word list, and a
        // listed word that can be decoded need not be tricky.
        if (!known.trickyWords.contains(word.text, Qt::CaseInsensitive)
            && (!listed || !known.decodes(*listed)))
            return word.text;
    }
    return {};
}

void checkReadable(const Course& course, const Knowledge& known, const Line& line)
{
    if (const QString hard = hardWord(course, known, line); !hard.isEmpty())
        line.fail(QString("a child cannot read \"%1\" by then").arg(hard));
}

} // namespace

// The result refers to an element of `sentences`, so that list has to outlive it. The list must
// not be empty, as its first page is where a failure is reported.
const Story::Page& SentenceRounds::readableSentence(const Course& course, const Knowledge& known,
                                                    const QList<Story::Page>& sentences, qsizetype index)
{
    QList<const Story::Page*> readable;
    for (const Story::Page& sentence : sentences) {
        if (hardWord(course, known, sentence.text).isEmpty())
            readable.append(&sentence);
    }
    // Failing here also keeps the remainder below from dividing by zero.
    if (readable.isEmpty())
        sentences.first().text.fail("a child can read none of the story's sentences by then");
    // Adding the size first makes -1 work: with three readable pages, -1 gives 2 and 4 gives 1. An
    // index below minus the size would still come out negative.
    return *readable[(index + readable.size()) % readable.size()];
}

// The slots are the whole sentence, of which only the pictured word has a turn. The tiles are that
// word and the misfits, and the single answer is the word as the course spells it.
void SentenceRounds::gap(Draft& draft, const Line& line, const Words& misfits, const Knowledge& known)
{
    const Script& script = draft.script();
    const Sentence sentence = readSentence(script, line);
    checkReadable(script.course(), known, line);
    const QStringList tricky = trickyIn(script.course(), known, sentence.words);
    QJsonArray places;
    for (qsizetype index = 0; index < sentence.words.size(); ++index) {
        const Line& word = sentence.words[index];
        QJsonObject place{{"text", word.text}};
        // The one answer has index 0. This test comes first, so the missing word never gets a
        // tricky face in its slot.
        if (index == sentence.picturedIndex)
            place["turn"] = 0;
        else if (tricky.contains(bareWord(word).text))
            place = with(script.trickyFace(bareWord(word)), {{"text", word.text}});
        places.append(place);
    }

    // A misfit that fits the picture would make a second answer look right, so it stops the plan
    // at its line instead of being dropped silently.
    for (const Word* misfit : misfits) {
        if (misfit == sentence.pictured || Fairness::alike(*misfit, *sentence.pictured))
            line.fail(QString("\"%1\" could name the picture of \"%2\"")
                          .arg(misfit->text, sentence.pictured->text));
    }
    Faces tiles;
    for (const Word* word : draft.shuffled(Words{sentence.pictured} + misfits))
        tiles.append(tileFace(script, {word->text, word->place}, tricky));
    addFill(draft, "sentence-gap", sentence, places, tiles, {sentence.pictured->text});
}

void SentenceRounds::order(Draft& draft, const Line& line, const Knowledge& known)
{
    // Reading comes before the check, so a line without brackets is reported as such before its
    // words are judged.
    Sentence sentence = readSentence(draft.script(), line);
    checkReadable(draft.script().course(), known, line);
    sentence.tricky = trickyIn(draft.script().course(), known, sentence.words);
    addOrder(draft, sentence);
}

void SentenceRounds::order(Draft& draft, const Story::Page& page, const Knowledge& known)
{
    checkReadable(draft.script().course(), known, page.text);
    // A page has no bracketed word to picture, so its scene is the clue, and the sentence itself
    // is the scene's name.
    const QJsonObject clue{{"scene", draft.script().illustrator().scene(page.scene)},
                           {"name", page.text.text}};
    Sentence sentence = plainSentence(draft.script(), page.text, clue);
    sentence.tricky = trickyIn(draft.script().course(), known, sentence.words);
    addOrder(draft, sentence);
}
