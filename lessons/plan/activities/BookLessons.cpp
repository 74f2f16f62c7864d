#include "lessons/plan/activities/BookLessons.h"

#include "core/data/Modules.h"
#include "lessons/plan/activities/AlienWords.h"
#include "lessons/plan/activities/Deck.h"
#include "lessons/plan/activities/SentenceRounds.h"
#include "lessons/plan/activities/WordRounds.h"

#include <algorithm>

namespace {

constexpr int cardsOnPage = 3;
constexpr int mostCards = 4;

Faces trickyFaces(const Script& script, const QList<Line>& words)
{
    Faces faces;
    for (const Line& word : words)
        faces.append(script.trickyFace(word));
    return faces;
}

void addGap(Draft& draft, const Book& book, Deck& deck)
{
    const Word& word = deck.dealShort();
    WordRounds::gap(draft, word, deck.gapIn(word, book.patterns()), book.known.spellings);
}

void addTrickyPick(Draft& draft, const Book& book)
{
    const Faces faces = trickyFaces(draft.script(), draft.shuffled(book.trickyWords).mid(0, cardsOnPage));
    if (faces.size() < 2)
        return;
    const QString sound = faces.first()["sound"].toString();
    draft.addPick("pick-heard-word", {sound}, draft.script().speakerFace(sound, faces.first()),
                  faces.first(1), faces.sliced(1));
}

/// The group's spellings over cards of its first words.
void addSpellingCards(Draft& draft, const SoundGroup& group)
{
    const Script& script = draft.script();
    QStringList written;
    QStringList sounds;
    for (const Pattern& pattern : group.patterns) {
        QString& letters = written.emplaceBack();
        for (const Spelling& spelling : pattern) {
            letters += spelling.letters;
            if (pattern.size() > 1 || !sounds.contains(script.sound(spelling)))
                sounds.append(script.sound(spelling));
        }
    }
    written.removeDuplicates();

    Faces cards;
    for (const Word* word :
         group.words.mid(0, std::clamp<qsizetype>(group.patterns.size(), cardsOnPage, mostCards)))
        cards.append(script.wordFace(*word, group.patterns));
    draft.addCards(
        written.size() > 1 ? "meet-spellings" : "meet-spelling", sounds, cards,
        {{"text", written.join(", ")}, {"tile", true}, {"says", QJsonArray::fromStringList(sounds)}});
}

const Story::Page& storySentence(const Draft& draft, const Book& book, qsizetype index)
{
    return SentenceRounds::readableSentence(draft.script().course(), book.known, book.story.sentences, index);
}

void planWords(Draft& draft, const Book& book, Deck& deck)
{
    const Script& script = draft.script();
    for (qsizetype first = 0; first < book.words.size(); first += cardsOnPage) {
        Faces cards;
        for (const Word* word : book.words.mid(first, cardsOnPage))
            cards.append(script.wordFace(*word, book.patterns()));
        draft.addCards("cards", {}, cards);
    }
    constexpr int heard = 2;
    for (const Word* word : draft.shuffled(book.words).first(heard))
        WordRounds::hearAndPickPicture(draft, *word, book.words);
    for (qsizetype first = 0; first < book.trickyWords.size(); first += mostCards)
        draft.addCards("tricky-cards", {}, trickyFaces(script, book.trickyWords.mid(first, mostCards)));
    // Then words of earlier books, read to their pictures and blended in turn, so that what was taught
    // before comes back, as many as the lesson holds.
    for (bool reading = true; draft.rounds() < Draft::mostRounds; reading = !reading) {
        if (const Word* word = deck.revisit(reading); word && reading)
            WordRounds::readAndPickPicture(draft, *word, deck.rivals());
        else if (word)
            WordRounds::blend(draft, *word);
        else
            break;
    }
}

/// How many practice rounds each of the patterns gets in a lesson of so many: as many each as fit, the
/// first, which the lesson is named for, a few more where there is room.
QList<qsizetype> sharesOf(qsizetype patterns, qsizetype rounds)
{
    constexpr qsizetype most = 5;
    constexpr qsizetype leastForMain = 3;
    QList<qsizetype> shares(patterns, std::min(most, rounds / patterns));
    // What is left over goes to the last spellings, which as a rule have fewest words in the other lessons.
    for (qsizetype left = rounds - shares.first() * patterns, index = patterns - 1; left > 0 && index >= 0;
         --index) {
        ++shares[index];
        --left;
    }
    for (qsizetype last = patterns - 1; last > 0 && shares.first() < leastForMain; --last) {
        if (shares[last] > 1) {
            --shares[last];
            ++shares.first();
        }
    }
    return shares;
}

/// The book's spellings, each over cards of its words and then practised: blended, read to a picture and
/// built, so that the child does not sound out one word after another for minutes. Then a few words of
/// earlier books come back, and a sentence to read.
void planSounds(Draft& draft, const Book& book, Deck& deck)
{
    constexpr int longest = 6;
    // A book of many spellings needs every round for them.
    const bool many = book.patterns().size() > 3;
    const int revisited = many ? 0 : 2;
    const qsizetype practice = Draft::mostRounds - book.sounds.size() - revisited - (many ? 0 : 1);
    const QList<qsizetype> shares = sharesOf(book.patterns().size(), practice);
    qsizetype patternIndex = 0;
    Words practised;
    for (const SoundGroup& group : book.sounds) {
        addSpellingCards(draft, group);

        // The words that the cards have not given away come first, pictured ones before the others.
        const auto blendable = [&](Words words) {
            words.removeIf([&](const Word* w) {
                return !book.known.decodes(*w) || w->spellings.size() < 2 || w->spellings.size() > longest;
            });
            std::stable_partition(words.begin(), words.end(),
                                  [](const Word* word) { return !word->picture.isEmpty(); });
            return words;
        };
        const Words words =
            blendable(group.words.mid(cardsOnPage)) + blendable(group.words.mid(0, cardsOnPage));
        const qsizetype before = practised.size();
        for (const Pattern& pattern : group.patterns) {
            qsizetype left = shares[patternIndex++];
            for (const Word* word : words) {
                if (left > 0 && !practised.contains(word) && findPattern(*word, pattern) >= 0) {
                    practised.append(word);
                    --left;
                }
            }
        }
        if (&group == &book.sounds.first() && practised.size() < 2)
            draft.failForWantOf("words that the child can blend");
        // Two blends, then the third word read to its picture or built from its letters.
        for (qsizetype turn = 0; const Word* word : practised.sliced(before)) {
            const bool other = ++turn % 3 == 0;
            if (other && !word->picture.isEmpty() && turn % 2 == 1)
                WordRounds::readAndPickPicture(draft, *word, deck.rivals());
            else if (other && word->spellings.size() <= 4)
                WordRounds::build(draft, *word, book.known.spellings);
            else
                WordRounds::blend(draft, *word, group.patterns);
        }
    }
    for (int round = 0; round < revisited; ++round) {
        if (const Word* word = deck.revisit(false))
            WordRounds::blend(draft, *word);
    }
    if (!many)
        SentenceRounds::gap(draft, book.sentences[1].text, book.sentences[1].misfits, book.known);
}

void planSentences(Draft& draft, const Book& book, Deck&)
{
    for (bool asGap = true; const BookSentence& sentence : book.sentences) {
        if (asGap)
            SentenceRounds::gap(draft, sentence.text, sentence.misfits, book.known);
        else
            SentenceRounds::order(draft, sentence.text, book.known);
        asGap = !asGap;
    }
    SentenceRounds::order(draft, storySentence(draft, book, -1), book.known);
}

/// Reading.
void planTextbook(Draft& draft, const Book& book, Deck& deck)
{
    WordRounds::blend(draft, deck.dealShort(), book.patterns());
    WordRounds::readAndPickPicture(draft, deck.deal(), deck.rivals());
    WordRounds::readAndPickPicture(draft, deck.deal(), deck.rivals());
    WordRounds::match(draft, deck.dealThree());
    for (const BookSentence& sentence : book.sentences.first(3))
        SentenceRounds::gap(draft, sentence.text, sentence.misfits, book.known);
    SentenceRounds::order(draft, storySentence(draft, book, 1), book.known);
    AlienWords::blend(draft, book);
}

/// Spelling and writing.
void planWorkbook(Draft& draft, const Book& book, Deck& deck)
{
    // A book of many spellings needs more rounds to go round them all.
    const int fewestPairs = book.module->section->level == Level::Bronze ? 4 : 5;
    constexpr int mostPairs = 6;
    const qsizetype pairs = std::clamp<qsizetype>(book.patterns().size(), fewestPairs, mostPairs);
    const auto spell = [&](qsizetype count) {
        for (qsizetype round = 0; round < count; ++round) {
            addGap(draft, book, deck);
            WordRounds::build(draft, deck.dealShort(), book.known.spellings);
        }
    };
    // A match halfway, so that the writing does not go on and on.
    spell((pairs + 1) / 2);
    SentenceRounds::order(draft, book.sentences.last().text, book.known);
    WordRounds::match(draft, draft.shuffled(deck.rivals().mid(0, 2 * cardsOnPage)) + deck.rivals());
    spell(pairs / 2);
    for (const int index : {2, 3})
        SentenceRounds::order(draft, storySentence(draft, book, index), book.known);
}

/// A little of everything.
void planQuiz(Draft& draft, const Book& book, Deck& deck)
{
    WordRounds::hearAndPickPicture(draft, *draft.shuffled(book.words).first(), book.words);
    WordRounds::readAndPickPicture(draft, deck.deal(), deck.rivals());
    WordRounds::pickWord(draft, deck.deal(), deck.rivals());
    addGap(draft, book, deck);
    addTrickyPick(draft, book);
    WordRounds::build(draft, deck.dealShort(), book.known.spellings);
    WordRounds::readAndPickPicture(draft, deck.deal(), deck.rivals());
    WordRounds::pickWord(draft, deck.deal(), deck.rivals());
    WordRounds::build(draft, deck.dealShort(), book.known.spellings);
    WordRounds::readAndPickPicture(draft, deck.deal(), deck.rivals());
    SentenceRounds::gap(draft, book.sentences.first().text, book.sentences.first().misfits, book.known);
    SentenceRounds::order(draft, storySentence(draft, book, 1), book.known);
    // From Silver on, as in schools' phonics checks, a child reads words that nobody can know by sight.
    AlienWords::blend(draft, book);
}

Lesson planMenu(const Script& script, const Book& book, const LessonItem& menu)
{
    Assets& assets = script.assets();
    QJsonArray entries;
    for (const LessonItem& item : book.module->items) {
        if (item.path != menu.path) {
            entries.append(QJsonObject{{"path", item.path},
                                       {"text", item.caption},
                                       {"picture", assets.picture(item.picture, book.place)},
                                       {"sound", assets.speech(item.caption, book.place)}});
        }
    }
    return {menu.path,
            "PictureMenu",
            {{"caption", script.caption("menu")},
             {"picture", assets.picture(book.module->picture, book.place)},
             {"ask", script.instruction("menu")},
             {"entries", entries}}};
}

} // namespace

QList<Lesson> planBookLessons(const Script& script, const QList<Book>& books)
{
    using Planner = void (*)(Draft&, const Book&, Deck&);
    static const QHash<QString, Planner> planners{{"Words", planWords},         {"Sounds", planSounds},
                                                  {"Sentences", planSentences}, {"Textbook", planTextbook},
                                                  {"Workbook", planWorkbook},   {"Quiz", planQuiz}};

    QList<Lesson> lessons;
    Revisits revisits(script.course());
    for (qsizetype index = 0; index < books.size(); ++index) {
        const Book& book = books[index];
        qsizetype turn = 0; // Each lesson goes on with the spellings where the one before stopped.
        for (const LessonItem& item : book.module->items) {
            const QString kind = item.caption.section(' ', 0, 0);
            if (item.caption.section(' ', 1) != book.row)
                continue;
            if (kind == "Games") {
                lessons.append(planMenu(script, book, item));
            } else if (const Planner plan = planners.value(kind)) {
                Draft draft(script, item.path, book.place);
                Deck deck(draft, book, books, revisits, turn);
                plan(draft, book, deck);
                turn = deck.turn();
                lessons.append(draft.finish());
                revisits.record(lessons.last().practised, *book.module);
            }
        }
    }
    return lessons;
}
