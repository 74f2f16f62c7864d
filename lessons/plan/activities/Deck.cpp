#include "lessons/plan/activities/Deck.h"

#include <algorithm>

namespace {

/// Every third word that a lesson deals goes back over an earlier module.
constexpr int ownBeforeReview = 2;

bool isPictured(const Word* word)
{
    return !word->picture.isEmpty();
}

bool isShort(const Word* word)
{
    constexpr int mostGraphemes = 4;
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

Deck::Deck(Draft& draft, const Book& book, const QList<Book>& earlier, qsizetype turn)
    : m_draft(draft)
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
    m_strands = strandsOf(book, own);
    for (const Word* word : takeTurns(m_strands) + own) {
        if (!m_own.contains(word))
            m_own.append(word);
    }
    for (auto earlierBook = earlier.rbegin(); earlierBook != earlier.rend(); ++earlierBook) {
        if (earlierBook->module == book.module)
            continue;
        const Words words = readable(allWords(*earlierBook));
        for (const Word* word : takeTurns(strandsOf(*earlierBook, words)) + words) {
            if (!own.contains(word) && !m_review.contains(word))
                m_review.append(word);
        }
    }

    constexpr int dozen = 12;
    m_rivals = mixed();
    m_rivals.removeIf(std::not_fn(isPictured));
    m_rivals = m_rivals.mid(0, dozen);
}

Words Deck::mixed() const
{
    Words words;
    for (qsizetype own = 0, review = 0; own < m_own.size() || review < m_review.size();) {
        for (int turn = 0; turn < ownBeforeReview && own < m_own.size(); ++turn)
            words.append(m_own[own++]);
        if (review < m_review.size())
            words.append(m_review[review++]);
    }
    return words;
}

const Word& Deck::deal()
{
    return take(isPictured, "pictured");
}

const Word& Deck::dealShort()
{
    return take(isShort, "short");
}

Words Deck::dealThree()
{
    Words pictured = mixed();
    pictured.removeIf(std::not_fn(isPictured));
    Words three = m_draft.unlike({}, pictured, 3);
    for (const Word* word : three) {
        m_own.removeOne(word);
        m_reviewed += m_review.removeOne(word) ? 1 : 0;
    }
    m_dealt += int(three.size());
    return three;
}

const Word& Deck::take(bool (*fits)(const Word*), const QString& wanted)
{
    // Every third word goes back over an earlier module, and makes up for those that found none to fit.
    const bool reviewing = m_reviewed < (++m_dealt + 1) / (ownBeforeReview + 1);
    for (const bool review : {reviewing, !reviewing}) {
        if (const Word* word = review ? takeFirst(m_review, fits) : takeOwn(fits)) {
            m_reviewed += review ? 1 : 0;
            return *word;
        }
    }
    m_draft.failForWantOf(wanted + " words that the child can read");
}

const Word* Deck::takeOwn(bool (*fits)(const Word*))
{
    // The book's spellings take turns, so that each round goes to another where it can.
    for (qsizetype step = 0; step < m_strands.size(); ++step) {
        const qsizetype strand = (m_turn + step) % m_strands.size();
        for (const Word* word : m_strands[strand]) {
            if (fits(word) && m_own.removeOne(word)) {
                m_turn = strand + 1;
                return word;
            }
        }
    }
    return takeFirst(m_own, fits);
}

const Word* Deck::takeFirst(Words& words, bool (*fits)(const Word*))
{
    const auto found = std::ranges::find_if(words, fits);
    return found == words.end() ? nullptr : words.takeAt(found - words.begin());
}
