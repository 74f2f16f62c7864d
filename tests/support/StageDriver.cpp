/*
 * Turns clip paths into points on the stage and sends real mouse, touch and key events there,
 * settling after each. tapPoint decides whether a clip can be reached, and press, canTap and
 * touchSize all rest on it. Pointer events share m_point, the last position in stage coordinates,
 * which inWindow converts for Qt Test. The stage lives in the window and can be replaced by
 * createStage while the window stays.
 */
#include "tests/support/StageDriver.h"

#include "platform/stage/TextField.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace {

QPointingDevice* touchScreen()
{
    // Made once and shared, so press, move and release come from the same device.
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void collectTexts(const QQuickItem& item, QStringList& texts)
{
    // Returning here leaves out the whole subtree, so children of a transparent item count as
    // unseen although their own opacity may be 1.
    if (!item.isVisible() || item.opacity() == 0)
        return;
    // The displayText of an input is what it shows, such as mask characters in place of a
    // password.
    const QString text = item.property(item.inherits("QQuickTextInput") ? "displayText" : "text").toString();
    const QRectF place = item.mapRectToItem(&Stage::instance(), item.boundingRect());
    // Drops items that draw nothing themselves and those wholly outside the stage.
    if (item.flags().testFlag(QQuickItem::ItemHasContents) && !text.isEmpty()
        && place.intersects(Stage::instance().boundingRect()))
        texts.append(text);
    for (const QQuickItem* inner : item.childItems())
        collectTexts(*inner, texts);
}

} // namespace

StageDriver::StageDriver(QSize windowSize)
{
    window.resize(windowSize);
    createStage();
    window.show();
    window.requestActivate();
    // Typed input goes to the focused item, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

StageDriver::~StageDriver()
{
    // The software renderer frees the textures of pictures that are gone only when it draws again.
    m_stage.reset();
    window.releaseResources();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.grabWindow();
}

void StageDriver::createStage()
{
    // Replaces any earlier stage along with its engine, so the warnings handler has to be
    // connected anew each time.
    m_stage.emplace(window);
    QObject::connect(&m_stage->engine(), &QQmlEngine::warnings, [this](const QList<QQmlError>& warnings) {
        if (!expectsQmlWarnings)
            QFAIL(qPrintable(warnings.first().toString()));
    });
}

Clip& StageDriver::show(const QByteArray& layout)
{
    QQmlComponent component(&m_stage->engine());
    component.setData("import QtQuick; import Phonics.Platform; " + layout, QUrl("qrc:/test.qml"));
    auto* clip = qobject_cast<Clip*>(component.create());
    if (!clip)
        qFatal("%s", qPrintable(component.errorString()));
    m_stage->showRoot(std::unique_ptr<Clip>(clip));
    settle();
    return *clip;
}

QString StageDriver::text(const QString& path) const
{
    return at<TextField>(path).text();
}

std::optional<QPointF> StageDriver::tapPoint(const QString& path) const
{
    const Clip* clip = find(path);
    if (!clip)
        return std::nullopt;
    // Aims at the centre of the clip's own rectangle, or of its bounds when it has no size.
    const QPointF point =
        clip->mapToItem(&*m_stage, (clip->size().isEmpty() ? clip->bounds() : clip->boundingRect()).center());
    const Clip* hit = Stage::instance().clipAt(point);
    // A hit on an inner clip counts too; a hit on something lying over the clip gives nothing.
    return hit == clip || clip->isAncestorOf(hit) ? std::optional(point) : std::nullopt;
}

QSizeF StageDriver::touchSize(const QString& path) const
{
    const std::optional<QPointF> centre = tapPoint(path);
    if (!centre)
        return {};
    const Clip& clip = at(path);
    const auto reaches = [&](QPointF point) {
        const Clip* hit = Stage::instance().clipAt(point);
        return hit == &clip || clip.isAncestorOf(hit);
    };
    const auto span = [&](QPointF step) {
        qreal length = 0;
        // Walks outwards from the centre one unit at a time, both ways. The centre is counted
        // twice, hence the 1 taken off: reaching 3 units to each side counts 4 + 4 and gives 7.
        for (const qreal direction : {1, -1}) {
            for (QPointF point = *centre; reaches(point); point += direction * step)
                length += 1;
        }
        return length - 1;
    };
    return {span({1, 0}), span({0, 1})};
}

QStringList StageDriver::texts(const QString& path) const
{
    QStringList found;
    collectTexts(path.isEmpty() ? root() : at(path), found);
    return found;
}

StageDriver& StageDriver::tap(const QString& path)
{
    return press(path).release();
}

StageDriver& StageDriver::press(const QString& path)
{
    const std::optional<QPointF> point = tapPoint(path);
    if (!point)
        QTest::qFail(qPrintable(path + " is missing, covered, hidden or parked"), __FILE__, __LINE__);
    // qFail records the failure but does not leave this method, so a missing point is replaced by
    // one just outside the stage's corner.
    return pressAt(point.value_or(QPointF(-1, -1)));
}

StageDriver& StageDriver::pressAt(QPointF point)
{
    // Kept for release, which takes no point and lets go wherever the last press or move was.
    m_point = point;
    // The touch event is sent when the temporary sequence ends with the statement. Id 0 marks
    // press, move and release as the same finger.
    if (pointer == Pointer::Finger)
        QTest::touchEvent(&window, touchScreen()).press(0, inWindow());
    else
        QTest::mousePress(&window, Qt::LeftButton, {}, inWindow());
    return settled();
}

StageDriver& StageDriver::moveTo(QPointF point)
{
    m_point = point;
    if (pointer == Pointer::Finger)
        QTest::touchEvent(&window, touchScreen()).move(0, inWindow());
    else
        QTest::mouseMove(&window, inWindow());
    return settled();
}

StageDriver& StageDriver::release()
{
    if (pointer == Pointer::Finger)
        QTest::touchEvent(&window, touchScreen()).release(0, inWindow());
    else
        QTest::mouseRelease(&window, Qt::LeftButton, {}, inWindow());
    return settled();
}

StageDriver& StageDriver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&window, key, modifiers);
    return settled();
}

StageDriver& StageDriver::type(const QString& text)
{
    for (const QChar character : text) {
        // Space to tilde is printable ASCII and becomes key clicks; "é" or a line break is
        // committed as input method text.
        if (character >= ' ' && character <= '~') {
            QTest::keyClick(&window, character.toLatin1());
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(character);
            QCoreApplication::sendEvent(window.focusObject(), &composed);
        }
    }
    return settled();
}

StageDriver& StageDriver::fill(const QString& path, const QString& text)
{
    // Old text is selected and deleted first, so an empty text leaves the field empty.
    return tap(path).key(Qt::Key_A, Qt::ControlModifier).key(Qt::Key_Backspace).type(text);
}

StageDriver& StageDriver::settled()
{
    settle();
    return *this;
}

QPoint StageDriver::inWindow() const
{
    // Qt Test takes the null point for the window's centre.
    const QPoint point = m_stage->mapToScene(m_point).toPoint();
    // A point such as (0.3, 0.4) in the window rounds to (0, 0) and is moved to (1, 0).
    return point.isNull() ? QPoint(1, 0) : point;
}
