/*
 * Plays real lessons through LessonPlayer, taps, drags and lets time pass as a child might, then
 * checks the step, the state and the sounds that were played. The tests share no player: a test
 * makes its own, sets hasSound before load if it needs to, and then finds the lesson's items by
 * properties such as "wanted" and "name". Time moves on only when a test asks for it, so taps in a
 * row fall at the same moment.
 */
#include "tests/lessons/LessonPlayer.h"

#include <QTest>

/// What a child does besides giving the right answer at the right time.
class ActivityTest : public QObject {
    Q_OBJECT

    static QQuickItem& named(const LessonPlayer& player, const QString& name)
    {
        // A button or card is listed even while its "wanted" is false, so this finds items that
        // are not the right answer too.
        for (QQuickItem* item : player.itemsWith("wanted")) {
            if (item->property("name") == name)
                return *item;
        }
        // QVERIFY would have to return without a value, which a function returning a reference
        // cannot do, so a missing name ends the whole run.
        qFatal("Nothing is named %s", qPrintable(name));
    }

private slots:
    void theReplayButtonRepeatsTheWholeQuestion()
    {
        LessonPlayer player;
        QVERIFY(player.load("lesson/a_reading_c.swf"));
        player.listen();
        // Taking the list and leaving it empty means that the next listen collects the repeat
        // alone.
        const QStringList question = std::exchange(player.devices.played, {});
        QVERIFY(question.contains("ae"));

        player.tapItem(named(player, "Hear it again"));
        player.listen();
        QCOMPARE(player.devices.played, question);
    }

    void tapsDuringThePraiseNeitherSkipARoundNorStopTheLesson()
    {
        LessonPlayer player;
        QVERIFY(player.load("lesson/a_reading_b.swf"));
        const QQuickItem& right = *player.wanted().first();
        const QQuickItem& wrong = *player.unwanted().first();
        // The first tap is right and starts the praise; the other three fall into it. The list
        // needs pointers of one type, hence as_const on the button.
        for (const QQuickItem* item :
             {&right, &right, &wrong, &std::as_const(named(player, "Hear it again"))})
            player.tapItem(*item);
        player.listen();
        // One right answer moves the lesson from step 0 to 1; a 2 would mean that the second tap
        // had counted as well.
        QCOMPARE(player.step(), 1);
        QVERIFY(!player.devices.played.contains("wrong"));
    }

    void theRightCardHopsAfterTheSecondMiss()
    {
        LessonPlayer player;
        QVERIFY(player.load("lesson/a_reading_b.swf"));
        const QQuickItem& right = *player.wanted().first();
        const QRectF place = player.placeOf(right);
        // The loop value is the expected result: no hop after the first miss, a hop after the
        // second.
        for (const bool hops : {false, true}) {
            player.tapItem(*player.unwanted().first());
            player.advance(200ms);
            QCOMPARE(player.placeOf(right) != place, hops);
        }
    }

    void aBlendTurnsItsCardOverByItselfAfterTheLastSound()
    {
        LessonPlayer player;
        QVERIFY(player.load("intro/blending_fl.swf"));
        // Looked up afresh on each call, as the items change with the steps; null means that the
        // current step has no such card.
        const auto card = [&]() -> QQuickItem* {
            const QList<QQuickItem*> items = player.itemsWith("wanted");
            const auto found = std::ranges::find(items, QVariant("Which word?"), [](const QQuickItem* item) {
                return item->property("name");
            });
            return found == items.end() ? nullptr : *found;
        };
        while (!card()) {
            // Fails the test once the lesson has nothing left to do, so a lesson without the card
            // cannot loop for ever.
            QVERIFY(player.act());
            player.listen();
        }
        const int blend = player.step();
        while (!card()->property("wanted").toBool()) {
            player.tapItem(*player.wanted().first());
            player.listen();
        }
        // The card itself is never tapped: time alone must bring the next step.
        player.advance(3s);
        player.listen();
        QCOMPARE(player.step(), blend + 1);
    }

    void withoutSoundAHeardClueShowsTheLettersFirstWordInstead()
    {
        for (const bool sound : {true, false}) {
            LessonPlayer player;
            player.devices.hasSound = sound;
            QVERIFY(player.load("lesson/b_reading_b.swf"));
            player.listen();
            QStringList names;
            for (const QQuickItem* item : player.itemsWith("wanted"))
                names.append(item->property("name").toString());
            QCOMPARE(names.contains("Listen"), sound);
            QCOMPARE(names.contains("bear"), !sound);
        }
    }

    void withoutSoundTheInstructionNamesWhatTheClueShows()
    {
        for (const bool sound : {true, false}) {
            LessonPlayer player;
            player.devices.hasSound = sound;
            QVERIFY(player.load("lesson/a_reading_a.swf"));
            QStringList captions;
            // The caption is read before acting, so the first step's is among them.
            do {
                player.listen();
                captions.append(player.activity().property("caption").toString());
            } while (player.act());
            QCOMPARE(captions.contains("Listen, and find the picture."), sound);
            QCOMPARE(captions.contains("Read the word, and find the picture."), !sound);
        }
    }

    void withoutSoundOnlyTheFirstLessonOfTheRunSaysSo()
    {
        const QString notice = "No sound here: these lessons need sound to teach.";
        // One player loads both lessons, as the second must remember that the notice was given.
        LessonPlayer player;
        player.devices.hasSound = false;
        for (const bool told : {true, false}) {
            QVERIFY(player.load("lesson/a_reading_b.swf"));
            player.listen();
            QCOMPARE(player.texts().contains(notice), told);
        }
    }

    void tapsThatComeBeforeAStepIsShownDoNotCount()
    {
        LessonPlayer player;
        QVERIFY(player.load("lesson/a_reading_b.swf"));
        while (player.act())
            player.listen();
        // A child who keeps tapping after "Play again" would land on the first step's cards.
        player.tapItem(named(player, "Play again"));
        QList<QQuickItem*> right = player.itemsWith("wanted");
        // Keeps the right answers among the cards, leaving out buttons and wrong cards.
        right.removeIf([](const QQuickItem* item) {
            return !item->property("wanted").toBool() || !item->property("choice").toBool();
        });
        QVERIFY(!right.isEmpty());
        player.advanceFrames(2);
        player.tapItem(*right.first());
        QVERIFY(!player.is("praising"));

        // The same card is tapped again, which shows that the first tap was refused for its time
        // and not for its place.
        player.waitUntilShown();
        player.tapItem(*right.first());
        QVERIFY(player.is("praising"));
    }

    void aLetterIsTracedOnlyAlongItsStrokeAndInItsDirection()
    {
        LessonPlayer player;
        QVERIFY(player.load("lesson/l_listening_d.swf"));
        const QQuickItem& sheet = *player.itemsWith("wantedPath").first();
        const QVariantList path = sheet.property("wantedPath").toList();
        // The path is a flat list of x and y in turn, so its last number is the y of the stroke's
        // end. Taking x from the top suits a straight, upright stroke only.
        const QPointF top(path[0].toReal(), path[1].toReal());
        const QPointF bottom(top.x(), path.last().toReal());
        const QPointF aside(120, 0);

        // Three wrong ways: from bottom to top, in the right direction but 120 to the side, and a
        // mere tap on the end.
        player.drag(bottom, top).drag(top + aside, bottom + aside).tapAt(bottom);
        QVERIFY(!player.is("praising"));

        // A little off the line will do, and so will lifting the finger on the way.
        const QPointF stray(25, 0);
        constexpr int pieces = 4;
        // Each drag starts where the last one ended: piece 1 runs from a quarter to half of the
        // way. The point is multiplied before it is divided, so the fractions are not lost to
        // whole numbers.
        for (int piece = 0; piece < pieces; ++piece)
            player.drag(top + stray + (bottom - top) * piece / pieces,
                        top + stray + (bottom - top) * (piece + 1) / pieces);
        QVERIFY(player.is("praising"));
    }

    void pairsCanBeJoinedByDrawing()
    {
        LessonPlayer player;
        QVERIFY(player.load("lesson/TB_D.swf"));
        for (const QString letter : {"B", "C", "D"}) {
            player.drag(player.placeOf(named(player, letter)).center(),
                        player.placeOf(named(player, letter.toLower())).center());
        }
        QVERIFY(player.is("praising"));
    }

    void aFinishedLessonCanBePlayedAgain()
    {
        LessonPlayer player;
        QVERIFY(player.load("lesson/a_reading_b.swf"));
        // The second round shows that the replayed lesson starts at step 0 and can be finished
        // again.
        for (int time = 0; time < 2; ++time) {
            QCOMPARE(player.step(), 0);
            while (player.act())
                player.listen();
            QVERIFY(player.is("finished"));
            player.tapItem(named(player, "Play again"));
            QVERIFY(!player.is("finished"));
        }
    }
};

// Runs the private slots as tests with a GUI application, which Qt Quick items need.
QTEST_MAIN(ActivityTest)
#include "ActivityTest.moc"
