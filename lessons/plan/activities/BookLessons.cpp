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

Faces textFaces(const Script& script, const QList<Line>& words)
{
    Faces faces;
    for (const Line& word : words)
        faces.append(script.textFace(word));
    return faces;
}

/// Leaves out the grapheme that the book is about, or else the first.
void addGap(Draft& draft, const Book& book, const Word& word)
{
    qsizetype missing = 0;
    for (const Pattern& pattern : book.patterns()) {
        if (const qsizetype found = findPattern(word, pattern); found >= 0) {
            missing = found + pattern.size() - 1;
            break;
        }
    }
    WordRounds::gap(draft, word, missing, book.known.spellings);
}

void addTrickyPick(Draft& draft, const Book& book)
{
    const Faces faces = textFaces(draft.script(), draft.shuffled(book.trickyWords).mid(0, cardsOnPage));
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

void planWords(Draft& draft, const Book& book, Deck&)
{
    const Script& script = draft.script();
    for (qsizetype first = 0; first < book.words.size(); first += cardsOnPage) {
        Faces cards;
        for (const Word* word : book.words.mid(first, cardsOnPage))
            cards.append(script.wordFace(*word, book.patterns()));
        draft.addCards("cards", {}, cards);
    }
    for (const Word* word : draft.shuffled(book.words).first(3))
        WordRounds::hearAndPickPicture(draft, *word, book.words);
    for (qsizetype first = 0; first < book.trickyWords.size(); first += mostCards)
        draft.addCards("tricky-cards", {}, textFaces(script, book.trickyWords.mid(first, mostCards)));
}

void planSounds(Draft& draft, const Book& book, Deck&)
{
    // However many spellings a book has, each is blended a few times; the one it is named for most.
    constexpr int blendsInAll = 12;
    constexpr int fewest = 4;
    constexpr int mostForMain = 5;
    constexpr int leastForMain = 3;
    const qsizetype share = std::clamp<qsizetype>(blendsInAll / book.patterns().size(), fewest, mostForMain);
    Words blended;
    for (const SoundGroup& group : book.sounds) {
        addSpellingCards(draft, group);

        // The words that the cards have not given away come first, pictured ones before the others.
        constexpr int longest = 6;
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
        const bool main = &group == &book.sounds.first();
        const qsizetype before = blended.size();
        for (const Pattern& pattern : group.patterns) {
            qsizetype left = main ? std::max<qsizetype>(share, leastForMain) : share;
            for (const Word* word : words) {
                if (left > 0 && !blended.contains(word) && findPattern(*word, pattern) >= 0) {
                    blended.append(word);
                    --left;
                }
            }
        }
        if (main && blended.size() < 2)
            draft.failForWantOf("words that the child can blend");
        for (const Word* word : blended.sliced(before))
            WordRounds::blend(draft, *word, group.patterns);
    }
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
    constexpr int fewestPairs = 4;
    constexpr int mostPairs = 5;
    const qsizetype pairs = std::clamp<qsizetype>(book.patterns().size(), fewestPairs, mostPairs);
    for (qsizetype round = 0; round < pairs; ++round) {
        addGap(draft, book, deck.dealShort());
        WordRounds::build(draft, deck.dealShort(), book.known.spellings);
    }
    WordRounds::match(draft, draft.shuffled(deck.rivals().mid(0, 2 * cardsOnPage)) + deck.rivals());
    SentenceRounds::order(draft, book.sentences.last().text, book.known);
    for (const int index : {2, 3})
        SentenceRounds::order(draft, storySentence(draft, book, index), book.known);
}

/// A little of everything.
void planQuiz(Draft& draft, const Book& book, Deck& deck)
{
    WordRounds::hearAndPickPicture(draft, *draft.shuffled(book.words).first(), book.words);
    WordRounds::readAndPickPicture(draft, deck.deal(), deck.rivals());
    WordRounds::pickWord(draft, deck.deal(), deck.rivals());
    addGap(draft, book, deck.dealShort());
    addTrickyPick(draft, book);
    WordRounds::build(draft, deck.dealShort(), book.known.spellings);
    WordRounds::readAndPickPicture(draft, deck.deal(), deck.rivals());
    WordRounds::pickWord(draft, deck.deal(), deck.rivals());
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
                Deck deck(draft, book, books.first(index), turn);
                plan(draft, book, deck);
                turn = deck.turn();
                lessons.append(draft.finish());
            }
        }
    }
    return lessons;
}
