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

    void tap(const QString& name)
    {
        const QList<QQuickItem*> items = m_player.itemsWith("wanted");
        const auto found = std::ranges::find(items, name, nameOf);
        QVERIFY2(found != items.end(), qPrintable(name + " is not to be seen"));
        m_player.tapItem(**found);
    }

    LessonPlayer m_player;

private slots:
    void init()
    {
        QVERIFY(m_player.load("lesson/s1_reader1.swf"));
        m_player.listen();
        tap("Next");
    }

    void wordsLightUpOneByOneBeforeThePageCanBeTurned()
    {
        QStringList lit;
        for (auto waited = 0ms; m_player.wanted().isEmpty() && waited < 30s; waited += 40ms) {
            const QStringList now = words(true);
            QVERIFY(now.size() <= 1);
            if (!now.isEmpty() && !lit.endsWith(now.first()))
                lit += now;
            m_player.advance(40ms);
        }
        QCOMPARE(lit.join(' '), "Zat is a cat. Dat is a cat. Zat has a hat.");
        QCOMPARE(words(true), QStringList());
    }

    void aTappedWordBreaksOffTheReadingAndSaysItself()
    {
        const auto soundOf = [this](const QString& word) {
            m_player.devices.played.clear();
            tap(word);
            return m_player.devices.played;
        };
        const QStringList hat = soundOf("hat.");
        QCOMPARE(hat.size(), 1);
        QCOMPARE(words(true), {"hat."});
        QVERIFY(soundOf("has") != hat);
        QCOMPARE(words(true), {"has"});

        m_player.listen();
        QCOMPARE(words(true), QStringList());
        tap("Next");
        QVERIFY(words().contains("nap"));
    }

    void aPageThatHasBeenHeardCanBeLeftAtOnce()
    {
        m_player.listen();
        tap("Page before");
        QCOMPARE(words().join(' '), "Zat and Dat");
        tap("Next");
        tap("Next");
        QVERIFY(words().contains("nap"));
        QVERIFY(m_player.wanted().isEmpty());
    }
};

QTEST_MAIN(StoryTest)
#include "StoryTest.moc"
