/*
 * Turns the pages of two stories and checks what sounds, which word is lit and when Next is
 * offered. Before each test init() loads the first story, hears its cover out and goes on to the
 * page after it. The helpers find things on the page by their `name`.
 */
#include "tests/lessons/LessonPlayer.h"

#include <QTest>

/// Reads "Zat and Dat" as a child would.
class StoryTest : public QObject {
    Q_OBJECT

    static QString nameOf(const QQuickItem* item) { return item->property("name").toString(); }

    QStringList words(bool onlyLit = false) const
    {
        QStringList found;
        for (const QQuickItem* word : m_player.itemsWith("word")) {
            if (!onlyLit || word->property("lit").toBool())
                found.append(nameOf(word));
        }
        return found;
    }

    // Searches all that has the property `wanted`, whatever its value, so it can also tap what is
    // not needed to get on. A failure only leaves this helper; the test itself goes on, marked as
    // failed.
    void tap(const QString& name)
    {
        m_player.waitUntilShown();
        const QList<QQuickItem*> items = m_player.itemsWith("wanted");
        const auto found = std::ranges::find(items, name, nameOf);
        QVERIFY2(found != items.end(), qPrintable(name + " is not to be seen"));
        m_player.tapItem(**found);
    }

    // Asks for what is wanted now, unlike tap(), which is content when the button exists.
    bool nextIsWanted()
    {
        m_player.waitUntilShown();
        const QList<QQuickItem*> wanted = m_player.wanted();
        return std::ranges::find(wanted, QString("Next"), nameOf) != wanted.end();
    }

    LessonPlayer m_player;

private slots:
    void init()
    {
        QVERIFY(m_player.load("lesson/s1_reader1.swf"));
        m_player.listen();
        tap("Next");
    }

    void aPageWaitsUntilTheChildAsksToHearIt()
    {
        m_player.devices.played.clear();
        m_player.advance(5s);
        QCOMPARE(m_player.devices.played, QStringList());
        QVERIFY(nextIsWanted());

        tap("Read it to me");
        QStringList lit;
        for (auto waited = 0ms; waited < 20s; waited += 40ms) {
            const QStringList now = words(true);
            QVERIFY(now.size() <= 1);
            // A word stays lit over several looks and is noted once. Comparing texts is enough, as
            // no word in these sentences follows itself.
            if (!now.isEmpty() && !lit.endsWith(now.first()))
                lit += now;
            m_player.advance(40ms);
        }
        QCOMPARE(lit.join(' '), "Zat is a cat. Dat is a cat. Zat has a hat.");
        QCOMPARE(words(true), QStringList());
    }

    void aTappedWordSaysItsSoundsAndThenItself()
    {
        // Clears the list before the tap and waits for silence after it, so the result holds the
        // sounds of this word alone.
        const auto soundOf = [this](const QString& word) {
            m_player.devices.played.clear();
            tap(word);
            m_player.listen();
            return m_player.devices.played;
        };
        const QStringList hat = soundOf("hat.");
        QCOMPARE(hat.size(), 4); // h, a, t, then the word
        QCOMPARE(soundOf("has").size(), 4);
        // The last sound is the word itself, so it must differ between two words.
        QVERIFY(soundOf("has").last() != hat.last());
        QCOMPARE(soundOf("is").size(), 1); // a tricky word only says itself

        tap("Next");
        QVERIFY(words().contains("nap"));
    }

    void aBronzeStoryIsReadAloudAsItsPagesOpen()
    {
        QVERIFY(m_player.load("lesson/bronze6a.swf"));
        m_player.listen();
        tap("Next");
        // The page is still being read here; Next becomes wanted only after listen().
        QVERIFY(!nextIsWanted());
        m_player.listen();
        QVERIFY(nextIsWanted());
        const QList<QQuickItem*> tappable = m_player.itemsWith("wanted");
        QVERIFY(std::ranges::find(tappable, QString("Read it to me"), nameOf) == tappable.end());
    }

    void aChildWhoReadsAlongTurnsThePagesAtHerOwnPace()
    {
        tap("Page before");
        QCOMPARE(words().join(' '), "Zat and Dat");
        tap("Next"); // The cover has been heard already.
        // No listen() in between: this page may be left before anything is read.
        tap("Next");
        QVERIFY(words().contains("nap"));
        QVERIFY(nextIsWanted());
    }
};

QTEST_MAIN(StoryTest)
#include "StoryTest.moc"
