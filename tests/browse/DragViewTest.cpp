/*
 * Checks how three draggable view types follow a pointer, which kind of input a view listens to on
 * each system, and which finger sets the start of a drag. showView() places a view at 40,50; a
 * press on it starts a drag, moves anywhere on the stage continue it, and the release ends it.
 */
#include "core/Helper.h"
#include "tests/support/StageDriver.h"
#include "ui/browse/dragbg.h"

#include <QTest>

namespace {

void showView(StageDriver& app, const QByteArray& type)
{
    app.show("import Phonics.Browse; Clip { " + type
             + R"( { name: "view"; x: 40; y: 50; width: 100; height: 100 } })");
}

} // namespace

class DragViewTest : public QObject {
    Q_OBJECT

private slots:
    void aDragFollowsThePointerAnywhere_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QPointF>("place");
        // The pointer travels 400,300, so the view goes from 40,50 to 440,350. The strip below
        // moves sideways only, and the list background stays where it is.
        QTest::newRow("plain view") << QByteArray("DragView") << QPointF(440, 350);
        QTest::newRow("strip") << QByteArray("BookBtnBottomList") << QPointF(400, 50);
        QTest::newRow("list background") << QByteArray("Dragbg") << QPointF(40, 50);
    }

    void aDragFollowsThePointerAnywhere()
    {
        QFETCH(QByteArray, type);
        QFETCH(QPointF, place);
        StageDriver app;
        showView(app, type);
        // A press and release without a move must leave the view in place.
        app.tapAt({60, 60});
        QCOMPARE(app.at("view").position(), QPointF(40, 50));
        app.drag({60, 60}, {460, 360});
        QCOMPARE(app.at("view").position(), place);
        // The release has ended the drag.
        app.drag({900, 20}, {950, 30});
        QCOMPARE(app.at("view").position(), place);
    }

    void theSystemDecidesBetweenMouseAndTouch_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("usesMouse");
        QTest::newRow("win") << "Windows 11" << true;
        QTest::newRow("mac") << "Mac OS 14" << true;
        QTest::newRow("linux") << "Linux 6" << false;
        QTest::newRow("ios") << "iPhone OS 17" << false;
    }

    void theSystemDecidesBetweenMouseAndTouch()
    {
        QFETCH(QString, system);
        QFETCH(bool, usesMouse);
        StageDriver app;
        // Set before the view is built, so it holds however early the view asks for it.
        Helper::setSystemDescription(system);
        showView(app, "DragView");

        // A real pointer sends both kinds of event, so each kind is sent alone here.
        Clip& view = app.at("view");
        // The press is at the view's own corner, so the view's x afterwards equals that of the
        // last move it heeded: 111 from the mouse or 222 from touch.
        view.dispatch(Input::Press, {40, 50});
        view.dispatch(Input::TouchBegin, {40, 50});
        app.root().dispatch(Input::Move, {111, 50});
        app.root().dispatch(Input::TouchMove, {222, 50});
        QCOMPARE(view.x(), usesMouse ? 111 : 222);
    }

    void aSecondFingerCountsOnlyBeforeTheFirstMove()
    {
        StageDriver app;
        showView(app, "DragView");
        const auto& view = app.at<DragView>("view");
        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        // With false, an event is sent at each commit() and not on destruction. Fingers that do
        // not change are listed as stationary.
        QTest::QTouchEventSequence touch = QTest::touchEvent(&app.window, screen.get(), false);

        touch.press(0, {60, 60}).commit();
        touch.stationary(0).press(1, {70, 70}).commit();
        QCOMPARE(view.stageBeginX, 70);
        touch.stationary(0).move(1, {75, 70}).commit();
        // Finger 1 has moved, so the drag is under way and a third finger at 90 must not replace
        // the start at 70.
        touch.stationary(0).stationary(1).press(2, {90, 90}).commit();
        QCOMPARE(view.stageBeginX, 70);
        touch.release(0, {60, 60}).release(1, {75, 70}).release(2, {90, 90}).commit();
        // Once all fingers are up, a new press sets the start again.
        app.pressAt({100, 100});
        QCOMPARE(view.stageBeginX, 100);
    }
};

QTEST_MAIN(DragViewTest)
#include "DragViewTest.moc"
