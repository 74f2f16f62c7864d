/*
 * Turns a word of the course into rounds for a draft: blending its sounds, filling in its
 * spellings, or picking and matching pictures and written words. The public functions choose the
 * instruction, clue and sounds, and mostly leave the layout to the helpers above them. Wrong
 * choices are put in order of preference first and then go through the draft's `unlike`, together
 * with what is already on offer, so that they stay distinct from it. Most rounds end by recording
 * the word as practised.
 */
#include "lessons/plan/activities/WordRounds.h"

#include "lessons/plan/activities/Fairness.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int wrongChoices = 2;
constexpr int pairs = 3;

/// Neighbouring letters of one spelling; a split spelling has two such pieces.
struct Piece {
    QString text;
    // The index of the spelling among the word's spellings, shared by both pieces of a split one.
    qsizetype part;
};

QList<Piece> piecesOf(const Word& word)
{
    QList<Piece> pieces;
    for (const auto& [letter, owner] : spellOut(word.spellings)) {
        // A piece ends where the owner changes. With a split a-e, "cake" gives c, a, k and e with
        // the parts 0, 1, 2 and 1.
        if (pieces.isEmpty() || pieces.last().part != owner)
            pieces.append({{}, owner});
        pieces.last().text += letter;
    }
    return pieces;
}

QStringList soundsOf(const Script& script, const Word& word)
{
    QStringList sounds;
    for (const Spelling& spelling : word.spellings) {
        // A spelling without a sound would leave a hole in the list, whose indexes have to match
        // the parts of the pieces.
        if (!spelling.sound)
            throw CourseError(word.place, QString("\"%1\" has silent letters to sound out").arg(word.text));
        sounds.append(script.sound(spelling));
    }
    return sounds;
}

/// The known spellings in shuffled order, those first that are vowels or not as this one is, and as long.
QList<Spelling> rivalsOf(Draft& draft, const Spelling& spelling, const QList<Spelling>& known)
{
    QList<Spelling> rivals = draft.shuffled(known);
    // False sorts before true, so for "sh" the two-letter consonants come first, then the other
    // consonants, then two-letter vowels, then the rest. The stable sort keeps the shuffled order
    // among equals. The spelling and its rivals all need a sound, which is read unchecked.
    std::ranges::stable_sort(rivals, {}, [&](const Spelling& rival) {
        return std::pair(rival.sound->isVowel() != spelling.sound->isVowel(),
                         rival.letters.size() != spelling.letters.size());
    });
    return rivals;
}

QJsonObject writtenFace(const Script& script, const Word& word)
{
    return script.textFace({word.text, word.place});
}

/// Whether a word may begin with the spelling: none begins with a doubled letter, or with "ck", "ng", "nk",
/// "tch" or "dge".
bool canStartWord(const Spelling& spelling)
{
    static const QStringList endings{"ck", "ng", "nk", "tch", "dge"};
    const QString& letters = spelling.letters;
    // Doubled vowels such as "ee" may begin a word; "ss" may not.
    const bool doubled = letters.size() == 2 && letters[0] == letters[1] && !spelling.sound->isVowel();
    return !doubled && !endings.contains(letters);
}

// Lays out the word with the spellings at the indexes `missing` as gaps, in the order in which
// they are to be filled. `missing` must name at least one.
void addFill(Draft& draft, const QString& instruction, const Word& word, const QList<qsizetype>& missing,
             const QList<Spelling>& known, const QStringList& says)
{
    const Script& script = draft.script();
    QJsonArray places;
    QString given;
    for (const Piece& piece : piecesOf(word)) {
        if (!missing.contains(piece.part)) {
            given += piece.text;
            continue;
        }
        // Letters that are given gather into one slot until a gap interrupts them, and the
        // exchange empties the text for the next run.
        if (!given.isEmpty())
            places.append(QJsonObject{{"text", std::exchange(given, {})}});
        // Both pieces of a split spelling get the same turn, so one answer fills both. "cake"
        // without its a-e has the slots c, a, k and e, where a and e share turn 0.
        places.append(QJsonObject{{"text", piece.text}, {"turn", missing.indexOf(piece.part)}});
    }
    if (!given.isEmpty())
        places.append(QJsonObject{{"text", given}});

    QList<Spelling> needed;
    QJsonArray answers;
    for (const qsizetype part : missing) {
        needed.append(word.spellings[part]);
        answers.append(needed.last().letters);
    }
    QList<Spelling> offered = needed;
    for (qsizetype rival = 0; rival < wrongChoices; ++rival) {
        // Each wrong tile imitates another gap while there are enough of them; with a single gap,
        // both imitate that one.
        const qsizetype part = missing.value(rival, missing.first());
        QList<Spelling> rivals = rivalsOf(draft, word.spellings[part], known);
        // When the word's beginning is a gap, a tile like "ck" could be ruled out there without
        // listening.
        if (missing.contains(0))
            rivals.removeIf(std::not_fn(canStartWord));
        // The tiles chosen so far are passed along, so the second wrong one is held against the
        // first as well.
        offered += draft.unlike(offered, rivals, 1);
    }
    Faces tiles;
    for (const Spelling& spelling : offered)
        tiles.append(script.tileFace(spelling));

    draft.add(
        "FillRound", instruction, {script.sound(word)},
        {{"clue", word.picture.isEmpty() ? script.speakerFace(script.sound(word), writtenFace(script, word))
                                         : script.pictureFace(word)},
         {"slots", places},
         {"tiles", toArray(missing.size() > 1 ? draft.disordered(tiles) : draft.shuffled(tiles))},
         {"answers", answers},
         {"says", QJsonArray::fromStringList(says)}});
}

/// The word's picture among others, each of which shows its word once it has been found.
void addPicturePick(Draft& draft, const QString& instruction, const QStringList& sounds,
                    const QJsonObject& clue, const Word& word, const Words& others)
{
    const Script& script = draft.script();
    Faces wrong;
    for (const Word* other : draft.unlike({&word}, draft.shuffled(others), wrongChoices))
        wrong.append(script.pictureFace(*other));
    draft.addPick(instruction, sounds, clue, {with(script.pictureFace(word), {{"solved", word.text}})},
                  wrong);
}

// The part of a piece is also the index of its sound, so both pieces of a split spelling lead to
// the same one.
void addBlend(Draft& draft, const QString& instruction, const Word& word, const QList<Pattern>& patterns)
{
    const Script& script = draft.script();
    QJsonArray pieces;
    for (const Piece& piece : piecesOf(word))
        pieces.append(QJsonObject{{"text", piece.text}, {"part", piece.part}});
    draft.add("BlendRound", instruction, {},
              {{"pieces", pieces},
               {"sounds", QJsonArray::fromStringList(soundsOf(script, word))},
               {"word", script.wordFace(word, patterns)},
               {"check", script.remark("check")}});
}

} // namespace

void WordRounds::blend(Draft& draft, const Word& word, const QList<Pattern>& patterns)
{
    addBlend(draft, "blend", word, patterns);
    draft.practise(word);
}

void WordRounds::blendMadeUp(Draft& draft, const Word& word)
{
    addBlend(draft, "blend-alien", word, {});
}

void WordRounds::build(Draft& draft, const Word& word, const QList<Spelling>& known)
{
    QList<qsizetype> all(word.spellings.size());
    std::iota(all.begin(), all.end(), 0);
    const Script& script = draft.script();
    // Every spelling is missing, in reading order. At the end the last sound is heard and then the
    // whole word; collecting the sounds also rejects a word with silent letters.
    addFill(draft, "build-word", word, all, known, {soundsOf(script, word).last(), script.sound(word)});
    draft.practise(word);
}

// `missing` indexes the word's spellings and is not checked here. The same index goes into the
// record of practice, which thus names the spelling and not just the word.
void WordRounds::gap(Draft& draft, const Word& word, qsizetype missing, const QList<Spelling>& known)
{
    const Script& script = draft.script();
    addFill(draft, "word-gap", word, {missing}, known,
            {script.sound(word.spellings[missing]), script.sound(word)});
    draft.practise(word, missing);
}

// The word is heard and not read, and this round records no practice.
void WordRounds::hearAndPickPicture(Draft& draft, const Word& word, const Words& others)
{
    const QString sound = draft.script().sound(word);
    addPicturePick(draft, "pick-heard-picture", {sound},
                   draft.script().speakerFace(sound, writtenFace(draft.script(), word)), word, others);
}

void WordRounds::readAndPickPicture(Draft& draft, const Word& word, const Words& others)
{
    // A tap on the word helps with its sounds, and leaves the blending to the child.
    const QJsonObject clue{{"text", word.text},
                           {"says", QJsonArray::fromStringList(soundsOf(draft.script(), word))}};
    // No sound opens the round, since hearing the word would spare the child the reading.
    addPicturePick(draft, "pick-read-picture", {}, clue, word, others);
    draft.practise(word);
}

void WordRounds::pickWord(Draft& draft, const Word& word, const Words& others)
{
    Words rivals = draft.shuffled(others);
    // Rivals that share the most spellings come first, and the shuffled order decides between
    // equals. For "ship", "shop" shares sh and p and goes before "chin", which shares only i.
    std::ranges::stable_sort(rivals, std::greater(), [&](const Word* rival) {
        return std::ranges::count_if(rival->spellings,
                                     [&](const Spelling& s) { return word.spellings.contains(s); });
    });

    const Script& script = draft.script();
    Faces wrong;
    for (const Word* rival : draft.unlike({&word}, rivals, wrongChoices))
        wrong.append(writtenFace(script, *rival));
    draft.addPick("pick-read-word", {script.sound(word)}, script.pictureFace(word),
                  {writtenFace(script, word)}, wrong);
    draft.practise(word);
}

void WordRounds::match(Draft& draft, const Words& words)
{
    Faces pictures;
    Faces written;
    QList<QStringList> says;
    // Nothing is shuffled here, so the order of `words` decides which are taken. Pictures, writing
    // and sounds are filled in step, as the same index has to mean the same word in all three.
    const Words matched = draft.unlike({}, words, pairs);
    for (const Word* word : matched) {
        pictures.append(draft.script().pictureFace(*word));
        written.append(QJsonObject{{"text", word->text}});
        says.append({draft.script().sound(*word)});
    }
    draft.addMatch("match-words", pictures, written, says);
    // Only the words that made it into the round count as practised.
    draft.practise(matched);
}

void WordRounds::pickBySound(Draft& draft, const Spelling& spelling, const Words& right, const Words& others)
{
    const Script& script = draft.script();
    const QString sound = script.sound(spelling);
    Faces having;
    for (const Word* word : right) {
        // Printed under the picture, the word would give the answer away before the sound is heard.
        const QJsonObject face = script.pictureFace(*word);
        // Once found, the card shows the word with the spelling standing out, and it says the
        // spelling's sound before the word.
        having.append(with(face, {{"solved", script.wordFace(*word, {{spelling}})["text"]},
                                  {"says", QJsonArray{sound, face["sound"]}}}));
    }
    Faces wrong;
    // The right words go along too, so that no wrong picture could be taken for one of them.
    for (const Word* word : lacking(draft, spelling, draft.shuffled(others), wrongChoices, right))
        wrong.append(script.pictureFace(*word));

    const bool starting =
        std::ranges::all_of(right, [&](const Word* w) { return w->spellings.first() == spelling; });
    // "ship" and "shop" for sh give "pick-all-starting", while "fish" alone gives "pick-having".
    // One word with the sound elsewhere is enough to turn "starting" into "having".
    const QString instruction =
        QString("pick-%1%2").arg(right.size() > 1 ? "all-" : "", starting ? "starting" : "having");
    draft.addPick(instruction, {sound}, script.tileFace(spelling), having, wrong, true);
}

Words WordRounds::lacking(Draft& draft, const Spelling& spelling, const Words& others, qsizetype count,
                          const Words& beside)
{
    Words free = others;
    // Words that may have the sound go before the choice is made, so they do not use up the count.
    // The rest keep their order, which lets callers set the preference by shuffling or sorting
    // first.
    free.removeIf(
        [&](const Word* word) { return Fairness::mayHave(draft.script().course(), *word, spelling); });
    return draft.unlike(beside, free, count);
}
