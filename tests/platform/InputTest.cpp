/*
 * Shows small clip trees on a bare stage and checks how presses, taps and typing reach them: which
 * clip is hit, how events bubble, what a click needs and how native QML items share the stage.
 * Every case runs once with a mouse and once with a finger. Handlers append words to m_seen, so
 * the order of that list is the order in which events were delivered. A scene must be shown before
 * note() can attach anything to it.
 */
#include "tests/support/StageDriver.h"

#include <QTest>

Q_DECLARE_METATYPE(StageDriver::Pointer)

class InputTest : public QObject {
    Q_OBJECT

private slots:
    // This is global data, so QtTest repeats all the cases for each row.
    void initTestCase_data()
    {
        QTest::addColumn<StageDriver::Pointer>("pointer");
        QTest::newRow("mouse") << StageDriver::Pointer::Mouse;
        QTest::newRow("finger") << StageDriver::Pointer::Finger;
    }

    void init()
    {
        QFETCH_GLOBAL(StageDriver::Pointer, pointer);
        // The window is one and a half times the stage, so a mix-up of window pixels and stage
        // units would make taps miss.
        m_app.emplace(Stage::extent * 1.5).pointer = pointer;
        m_seen.clear();
    }

    void cleanup() { m_app.reset(); }

    void theTopmostClipGetsTheTapAndItBubbles()
    {
        m_app->show(R"(Clip {
            Clip { name: "under"; width: 200; height: 200 }
            Clip { name: "card"; width: 100; height: 100; Clip { name: "button"; width: 20; height: 20; touchMargin: 5 } }
            Rectangle { width: 200; height: 200 } })");
        for (const char* path : {"under", "card", "card/button"})
            note(path, Input::Click, path);

        // The button is 20 wide with a margin of 5 and so reaches to 25, which lets 23 hit it. The
        // plain Rectangle on top is no Clip and must not take the taps. At 150 the card has ended
        // and "under" is hit.
        m_app->tapAt({23, 23}).tapAt({50, 50}).tapAt({150, 150});
        QCOMPARE(m_seen, QStringList({"card/button", "card", "card", "under"}));
    }

    void bothKindsOfEventArriveAndAClickNeedsBothEnds()
    {
        m_app->show(
            R"(Clip { Clip { name: "a"; width: 50; height: 50 } Clip { name: "b"; x: 50; width: 50; height: 50 } })");
        note("a", Input::TouchBegin, "touch");
        note("a", Input::Press, "press");
        note("a", Input::TouchLeave, "leave");
        note("a", Input::Click, "click");
        note("b", Input::Release, "release b");
        note("b", Input::Click, "click b");

        m_app->press("a");
        QVERIFY(m_app->at("a").isPressed());
        // The pointer goes down on a and up on b, so b gets the release but neither clip gets a
        // click.
        m_app->moveTo({75, 25}).release().tap("a");
        QVERIFY(!m_app->at("a").isPressed());
        // A complete tap also reports the leave, and does so before the click.
        QCOMPARE(m_seen,
                 QStringList({"touch", "press", "leave", "release b", "touch", "press", "leave", "click"}));
    }

    void handlersMayDetachAndRemoveWhileTheyRun()
    {
        m_app->show(R"(Clip { Clip { name: "a"; width: 50; height: 50 } })");
        Clip& clip = m_app->at("a");
        note("a", Input::Click, "once");
        // The word doubles as the handler's key, so a second registration under the same key must
        // not run twice.
        note("a", Input::Click, "once");
        // Takes away a handler that is next in line while the list is being run.
        clip.on(Input::Click, "detach", [&] { clip.off(Input::Click, "detached"); });
        note("a", Input::Click, "detached");
        clip.on(Input::Click, "remove", [&] { clip.remove(); });
        note("a", Input::Click, "after removal");
        // This handler belongs to the clip, so it must go with it, although it is attached to the
        // stage.
        Stage::instance().on(Input::Click, "owned", &clip, [this] { m_seen.append("outlived its owner"); });
        Stage::instance().on(Input::Click, "stage", [this] { m_seen.append("stage"); });

        m_app->tap("a");
        // The click still reaches the stage after the clip it began on has been removed.
        QCOMPARE(m_seen, QStringList({"once", "stage"}));
    }

    void onlyReachableFieldsTakeTyping()
    {
        m_app->show(R"(Clip {
            component Entry: TextField { id: f; width: 200; height: 40; editor: i
                TextInput { id: i; anchors.fill: parent; text: f.text; onTextEdited: f.edit(text) } }
            Entry { name: "first" }
            Entry { name: "covered"; y: 50 }
            Entry { name: "parked"; y: -500 }
            Entry { name: "second"; y: 100 }
            Clip { y: 50; width: 200; height: 40 } })");
        note("second", Input::Focus, "focus");

        // The tap at y 70 falls on the clip that covers "covered", so typing stays in "first" and
        // adds the "!". Tab then passes over the covered and the parked field to "second".
        m_app->tap("first").type("Zoë 李").tapAt({100, 70}).type("!").key(Qt::Key_Tab).type("two");
        // Moving the field off the stage must end its typing, so "lost" arrives nowhere.
        m_app->at("second").setY(-900);
        m_app->type("lost");
        QCOMPARE(m_app->text("first"), "Zoë 李!");
        QCOMPARE(m_app->text("second"), "two");
        QCOMPARE(m_app->text("covered") + m_app->text("parked"), "");
        QCOMPARE(m_seen, QStringList("focus"));
    }

    void nativeItemsGetOnlyTheTapsOnTheirOwnClip()
    {
        Clip& root = m_app->show(R"(Clip { id: root; property string taps
            Clip { width: 300; height: 100; nativeInput: true; MouseArea { anchors.fill: parent; onClicked: root.taps += "a" } }
            Clip { x: 100; width: 100; height: 100; nativeInput: true }
            Clip { x: 200; width: 100; height: 100 } })");
        // The MouseArea is 300 wide and lies under all three points. At 150 and 250 another clip
        // is on top, native or not, so only the first and last taps count.
        m_app->tapAt({50, 50}).tapAt({150, 50}).tapAt({250, 50}).tapAt({50, 50});
        QCOMPARE(root.property("taps"), "aa");
    }

    void strayFingersLeaveTheStageUsable()
    {
        m_app->window.resize(1024, 768);
        Clip& root = m_app->show(R"(Clip { id: root; property int taps
            Clip { name: "plain"; width: 100; height: 100 }
            Clip { x: 100; width: 100; height: 100; nativeInput: true; MouseArea { anchors.fill: parent; onClicked: ++root.taps } } })");
        note("plain", Input::Click, "click");
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        const auto touch = [&] { return QTest::touchEvent(&m_app->window, screen.get()); };
        // These are window pixels. The stage starts below the top of this window, so y 20 misses
        // it while y 150 falls on clips that are only 100 high.
        const QPoint border(500, 20), plain(50, 150), native(150, 150);

        // The thumb that holds the tablet rests beside the stage.
        touch().press(0, border);
        for (const QPoint point : {plain, native}) {
            // Finger 0 stays down throughout, so each tap comes from a second finger.
            touch().stationary(0).press(1, point);
            touch().stationary(0).release(1, point);
        }
        touch().release(0, border);
        QCOMPARE(m_seen.size(), 1);
        QCOMPARE(root.property("taps"), 1);

        // Neither a cancelled touch nor one whose lifting was never reported clicks, or blocks the next.
        touch().press(2, plain);
        QTouchEvent cancel(QEvent::TouchCancel, screen.get());
        QCoreApplication::sendEvent(&m_app->window, &cancel);
        QVERIFY(!m_app->at("plain").isPressed());
        touch().press(3, plain);
        touch().press(4, plain);
        touch().release(4, plain);
        // Of fingers 2, 3 and 4 only the last clicks, which takes the count from 1 to 2.
        QCOMPARE(m_seen.size(), 2);
    }

private:
    // The clip is looked up at once, and the word serves both as the handler's key and as the
    // entry in m_seen.
    void note(const QString& path, Input type, const QString& word)
    {
        m_app->at(path).on(type, word, [this, word] { m_seen.append(word); });
    }

    std::optional<StageDriver> m_app;
    QStringList m_seen;
};

QTEST_MAIN(InputTest)
#include "InputTest.moc"
