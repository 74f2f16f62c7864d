#include "lessons/plan/activities/Deck.h"

#include <algorithm>

namespace {

bool isPictured(const Word* word)
{
    return !word->picture.isEmpty();
}

bool isShort(const Word* word)
{
    constexpr int mostGraphemes = 4;
    return word->spellings.size() > 1 && word->spellings.size() <= mostGraphemes;
}

Words pictured(Words words)
{
    words.removeIf(std::not_fn(isPictured));
    return words;
}

} // namespace

Deck::Deck(Draft& draft, const Book& book, const QList<Book>& earlier)
    : m_draft(draft)
{
    const auto add = [&](const Words& words) {
        for (const Word* word : draft.shuffled(words)) {
            if (book.known.decodes(*word) && !m_left.contains(word))
                m_left.append(word);
        }
    };
    const auto addBook = [&](const Book& source) {
        add(pictured(source.sounds.value(0).words));
        add(source.sounds.value(0).words);
        Words lesser;
        for (const SoundGroup& group : source.sounds.mid(1))
            lesser += group.words;
        add(pictured(lesser));
        add(source.words);
    };
    addBook(book);
    std::for_each(earlier.rbegin(), earlier.rend(), addBook);

    constexpr int dozen = 12;
    m_rivals = pictured(m_left).mid(0, dozen);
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
    Words three = m_draft.unlike({}, pictured(m_left), 3);
    m_left.removeIf([&](const Word* word) { return three.contains(word); });
    return three;
}

const Word& Deck::take(bool (*fits)(const Word*), const QString& wanted)
{
    const auto found = std::ranges::find_if(m_left, fits);
    if (found == m_left.end())
        m_draft.failForWantOf(wanted + " words that the child can read");
    return *m_left.takeAt(found - m_left.begin());
}
