#include "lessons/plan/activities/Deck.h"

#include <algorithm>

Deck::Deck(Draft& draft, const Book& book, const QList<Book>& earlier)
    : m_draft(draft)
{
    Words words;
    const auto add = [&](const Book& source) {
        Words lesser;
        for (const SoundGroup& group : source.sounds.mid(1))
            lesser += group.words;
        words += draft.shuffled(source.sounds.value(0).words) + draft.shuffled(lesser)
                 + draft.shuffled(source.words);
    };
    add(book);
    std::for_each(earlier.rbegin(), earlier.rend(), add);

    constexpr int dozen = 12;
    m_left = book.readable(words);
    m_rivals = m_left.mid(0, dozen);
}

const Word& Deck::deal()
{
    if (m_left.isEmpty())
        m_draft.failForWantOf("words that the child can read");
    return *m_left.takeFirst();
}

const Word& Deck::dealShort()
{
    constexpr int mostGraphemes = 4;
    const auto found =
        std::ranges::find_if(m_left, [](const Word* w) { return w->spellings.size() <= mostGraphemes; });
    if (found == m_left.end())
        m_draft.failForWantOf("short words that the child can read");
    return *m_left.takeAt(found - m_left.begin());
}

Words Deck::dealThree()
{
    const Words three = m_draft.unlike({}, m_left, 3);
    m_left.removeIf([&](const Word* word) { return three.contains(word); });
    return three;
}
