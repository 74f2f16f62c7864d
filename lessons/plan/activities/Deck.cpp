#include "lessons/plan/activities/Deck.h"

#include "core/data/Modules.h"

#include <algorithm>
#include <limits>

namespace {

/// Every third word that a lesson deals goes back over an earlier module.
constexpr int ownBeforeReview = 2;

/// A spelling has come back often enough after so many rounds in so many books.
constexpr int roundsToComeBack = 3;
constexpr int booksToComeBack = 2;

bool isPictured(const Word* word)
{
    return !word->picture.isEmpty();
}

bool isShort(const Word* word)
{
    constexpr int mostGraphemes = 4;
    return word->spellings.size() > 1 && word->spellings.size() <= mostGraphemes;
}

/// Short enough for a spelling whose words are all longer than short ones, such as "tennis".
bool isFairlyShort(const Word* word)
{
    constexpr int mostGraphemes = 5;
    return word->spellings.size() > 1 && word->spellings.size() <= mostGraphemes;
}

/// Pictured words first, each group in the order given.
Words picturedFirst(Words words)
{
    std::stable_partition(words.begin(), words.end(), isPictured);
    return words;
}

/// One word of each list in turn, until all are used up.
Words takeTurns(QList<Words> lists)
{
    Words turns;
    for (bool more = true; more;) {
        more = false;
        for (Words& list : lists) {
            if (!list.isEmpty()) {
                turns.append(list.takeFirst());
                more = true;
            }
        }
    }
    return turns;
}

Words allWords(const Book& book)
{
    Words words;
    for (const SoundGroup& group : book.sounds)
        words += group.words;
    return words + book.words;
}

} // namespace

Revisits::Revisits(const Course& course)
{
    for (const Module& module : Modules::all()) {
        for (const Line& written : course.spellingsNamedFor(module))
            m_taught.append({course.spelling(written), &module});
    }
}

qsizetype Revisits::indexOf(const Spelling& spelling) const
{
    for (qsizetype index = 0; index < m_taught.size(); ++index) {
        if (m_taught[index].first == spelling)
            return index;
    }
    return -1;
}

qsizetype Revisits::indexOf(const Spelling& spelling, const Module& module) const
{
    const qsizetype index = indexOf(spelling);
    return index >= 0 && m_taught[index].second == &module ? -1 : index;
}

int Revisits::atHome(const Pattern& pattern) const
{
    int least = std::numeric_limits<int>::max();
    for (const Spelling& spelling : pattern) {
        if (const qsizetype index = indexOf(spelling); index >= 0)
            least = std::min(least, m_atHome.value(index));
    }
    return least;
}

int Revisits::need(const Spelling& spelling, const Module& module) const
{
    const qsizetype index = indexOf(spelling, module);
    if (index < 0)
        return 0;
    const Tally tally = m_tallies.value(index);
    int need = std::max(0, roundsToComeBack - tally.rounds);
    if (tally.books.size() < booksToComeBack && !tally.books.contains(&module))
        need += roundsToComeBack;
    return need;
}

int Revisits::need(const Word& word, const Module& module) const
{
    // The neediest spelling counts most, and each other that is due a little.
    int most = 0;
    int due = 0;
    for (const Spelling& spelling : word.spellings) {
        const int need = this->need(spelling, module);
        most = std::max(most, need);
        due += need > 0 ? 1 : 0;
    }
    return most * 4 + due;
}

qsizetype Revisits::neediest(const Word& word, const Module& module) const
{
    qsizetype neediest = -1;
    int most = 0;
    for (qsizetype index = 0; index < word.spellings.size(); ++index) {
        if (const int need = this->need(word.spellings[index], module); need > most) {
            neediest = index;
            most = need;
        }
    }
    return neediest;
}

void Revisits::record(const QList<Practice>& rounds, const Module& module)
{
    for (const Practice& round : rounds)
        record(round.spellings, module);
}

void Revisits::record(const QList<Spelling>& spellings, const Module& module)
{
    for (const Spelling& spelling : spellings) {
        if (const qsizetype index = indexOf(spelling); index >= 0 && m_taught[index].second == &module)
            ++m_atHome[index];
        if (const qsizetype index = indexOf(spelling, module); index >= 0) {
            Tally& tally = m_tallies[index];
            ++tally.rounds;
            tally.books.insert(&module);
        }
    }
}

Deck::Deck(Draft& draft, const Book& book, const QList<Book>& books, const Revisits& revisits, qsizetype turn)
    : m_draft(draft)
    , m_module(*book.module)
    , m_revisits(revisits)
    , m_turn(turn)
{
    const auto readable = [&](Words words) {
        Words kept;
        for (const Word* word : words) {
            if (book.known.decodes(*word) && !kept.contains(word))
                kept.append(word);
        }
        return picturedFirst(draft.shuffled(kept));
    };

    // The book's own words take turns by spelling, so that each of its spellings is practised, and so do
    // those of earlier modules, the latest first, so that what was taught last is gone over first.
    const auto strandsOf = [](const Book& source, const Words& words) {
        QList<Words> strands;
        for (const Pattern& pattern : source.patterns()) {
            Words& strand = strands.emplaceBack();
            std::ranges::copy_if(words, std::back_inserter(strand),
                                 [&](const Word* word) { return findPattern(*word, pattern) >= 0; });
        }
        return strands;
    };
    const Words own = readable(allWords(book));
    m_patterns = book.patterns();
    m_strands = strandsOf(book, own);
    for (const Word* word : takeTurns(m_strands) + own) {
        if (!m_own.contains(word))
            m_own.append(word);
    }
    // A word that the module's other row teaches is no review, though an earlier book has it too.
    Words module;
    for (const Book& other : books) {
        if (other.module == book.module)
            module += allWords(other);
    }
    for (auto earlier = std::make_reverse_iterator(&book);
         earlier != std::make_reverse_iterator(books.data()); ++earlier) {
        if (earlier->module == book.module)
            continue;
        const Words words = readable(allWords(*earlier));
        for (const Word* word : takeTurns(strandsOf(*earlier, words)) + words) {
            if (!module.contains(word) && !m_review.contains(word))
                m_review.append(word);
        }
    }

    constexpr int dozen = 12;
    m_rivals = mixed();
    m_rivals.removeIf(std::not_fn(isPictured));
    m_rivals = m_rivals.mid(0, dozen);
}

qsizetype Deck::gapIn(const Word& word, const QList<Pattern>& patterns) const
{
    // Of the book's spellings in the word, the last that it names, whose words are fewest as a rule.
    for (qsizetype index = patterns.size() - 1; index >= 0; --index) {
        if (const qsizetype found = findPattern(word, patterns[index]); found >= 0)
            return found + patterns[index].size() - 1;
    }
    return std::max<qsizetype>(0, m_revisits.neediest(word, m_module));
}

Words Deck::mixed() const
{
    // What has come back least goes first.
    Words due = m_review;
    std::ranges::stable_sort(due, std::greater(),
                             [&](const Word* word) { return m_revisits.need(*word, m_module); });
    Words words;
    for (qsizetype own = 0, review = 0; own < m_own.size() || review < m_review.size();) {
        for (int turn = 0; turn < ownBeforeReview && own < m_own.size(); ++turn)
            words.append(m_own[own++]);
        if (review < m_review.size())
            words.append(due[review++]);
    }
    return words;
}

const Word& Deck::deal()
{
    return take(isPictured, "pictured");
}

const Word& Deck::dealShort()
{
    return take(isShort, "short", isFairlyShort);
}

const Word* Deck::revisit(bool pictured)
{
    return takeReview(
        pictured ? isPictured : [](const Word* word) { return word->spellings.size() > 1; }, true);
}

Words Deck::dealThree()
{
    Words pictured = mixed();
    pictured.removeIf(std::not_fn(isPictured));
    Words three = m_draft.unlike({}, pictured, 3);
    for (const Word* word : three) {
        m_own.removeOne(word);
        if (m_review.removeOne(word)) {
            ++m_reviewed;
            m_revisits.record(*word, m_module);
        }
    }
    m_dealt += int(three.size());
    return three;
}

const Word& Deck::take(bool (*fits)(const Word*), const QString& wanted, bool (*looser)(const Word*))
{
    // Every third word goes back over an earlier module, and makes up for those that found none to fit.
    const bool reviewing = m_reviewed < (++m_dealt + 1) / (ownBeforeReview + 1);
    for (const bool review : {reviewing, !reviewing}) {
        if (const Word* word = review ? takeReview(fits, true) : takeOwn(fits, looser)) {
            m_reviewed += review ? 1 : 0;
            return *word;
        }
    }
    m_draft.failForWantOf(wanted + " words that the child can read");
}

const Word* Deck::takeOwn(bool (*fits)(const Word*), bool (*looser)(const Word*))
{
    // The book's spellings take turns, so that each round goes to another where it can, and the one that
    // has been practised least in this module goes first.
    QList<qsizetype> order;
    for (qsizetype step = 0; step < m_strands.size(); ++step)
        order.append((m_turn + step) % m_strands.size());
    std::ranges::stable_sort(order, {},
                             [&](qsizetype strand) { return m_revisits.atHome(m_patterns[strand]); });
    // The one practised least may give a word that only just fits, rather than lose its turn.
    if (looser && !order.isEmpty() && std::ranges::none_of(m_strands[order.first()], [&](const Word* w) {
            return fits(w) && m_own.contains(w);
        }))
        order.prepend(-1 - order.first());
    for (const qsizetype entry : order) {
        const qsizetype strand = entry < 0 ? -1 - entry : entry;
        const auto fitting = entry < 0 ? looser : fits;
        for (const Word* word : m_strands[strand]) {
            if (fitting(word) && m_own.removeOne(word)) {
                m_turn = strand + 1;
                m_revisits.record(*word, m_module);
                return word;
            }
        }
    }
    return takeFirst(m_own, fits);
}

const Word* Deck::takeReview(bool (*fits)(const Word*), bool ownToo)
{
    // The word that brings back most of what has come back least; of those, the latest. A word of the book's
    // own that has none of its spellings, such as "boy" in a book about "air", does the same.
    Words candidates = m_review;
    if (ownToo) {
        std::ranges::copy_if(m_own, std::back_inserter(candidates), [&](const Word* word) {
            return std::ranges::none_of(m_strands,
                                        [&](const Words& strand) { return strand.contains(word); });
        });
    }
    const Word* best = nullptr;
    int bestNeed = -1;
    for (const Word* word : candidates) {
        if (const int need = m_revisits.need(*word, m_module); fits(word) && need > bestNeed) {
            best = word;
            bestNeed = need;
        }
    }
    if (best) {
        m_review.removeOne(best);
        m_own.removeOne(best);
        m_revisits.record(*best, m_module);
    }
    return best;
}

const Word* Deck::takeFirst(Words& words, bool (*fits)(const Word*))
{
    const auto found = std::ranges::find_if(words, fits);
    return found == words.end() ? nullptr : words.takeAt(found - words.begin());
}
