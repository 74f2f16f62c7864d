/*
 * Plays one song and samples which word is lit while time passes, first from the start and then
 * after a tap on the replay button. The checks follow one another on the same running movie, so
 * each span begins where the one before ended.
 */
#include "tests/lessons/LessonPlayer.h"

#include <QTest>

class SongTest : public QObject {
    Q_OBJECT

    /// The words that are lit during that time, in order.
    QStringList litWords(Clock::Duration span)
    {
        constexpr auto glance = 80ms;
        QStringList words;
        // Compares items, not texts: a word lit over several glances is noted once, while the
        // second "[a]," of the verse is another item and counts again.
        const QQuickItem* last = nullptr;
        for (auto passed = 0ms; passed < span; passed += glance) {
            m_player.advance(glance);
            for (const QQuickItem* item : m_player.itemsWith("lit")) {
                if (item->property("lit").toBool() && std::exchange(last, item) != item)
                    words.append(item->property("modelData").toMap()["text"].toString());
            }
        }
        return words;
    }

    LessonPlayer m_player;

private slots:
    void eachWordIsLitInItsTurnAndTheReplayButtonStartsTheVerseAgain()
    {
        QVERIFY(m_player.load("lesson/s1_song1.swf"));
        QCOMPARE(litWords(5s), QStringList());
        QCOMPARE(litWords(5s).first(3), QStringList({"[c],", "[a],", "[t],"}));

        for (const QQuickItem* button : m_player.itemsWith("wanted")) {
            if (button->property("name") == "Hear it again")
                m_player.tapItem(*button);
        }
        QCOMPARE(litWords(3500ms), QStringList());
        // Runs on from the silent 3.5 seconds above; the two spans together cover the verse.
        QCOMPARE(litWords(7500ms).join(' '), "[c], [a], [t], it is a c[a]t. [h], [a], [t], it is a h[a]t.");
        QCOMPARE(m_player.activity().property("step"), 0);

        m_player.listen();
        QVERIFY(m_player.activity().property("finished").toBool());
    }
};

QTEST_MAIN(SongTest)
#include "SongTest.moc"
