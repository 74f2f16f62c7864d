/*
 * Keeps the tree of clips, their numbered frames, their input listeners and their measured size.
 * Entering a frame or adding a clip takes two passes: `build` lets the frames create or drop their
 * items, then `initialise` runs `init` from the innermost clips outwards. Removal marks a whole
 * subtree as ended at once and leaves its deletion to the event loop. Because `init` and handlers
 * can change the frame or remove clips midway, m_frame and m_removed are looked at again after
 * such calls.
 */
#include "platform/stage/Clip.h"

#include "platform/stage/Frame.h"
#include "platform/stage/Stage.h"

#include <algorithm>

namespace {

/// The items inside `item`, without those that only await deletion.
QList<QQuickItem*> liveItems(const QQuickItem& item)
{
    const auto* frame = qobject_cast<const Frame*>(&item);
    // A frame answers with its placed item alone. While that is null the list holds one null,
    // which the filter below drops.
    QList<QQuickItem*> items = frame ? QList{frame->placed()} : item.childItems();
    items.removeIf([](QQuickItem* inner) {
        const auto* clip = qobject_cast<Clip*>(inner);
        return !inner || (clip && clip->isRemoved());
    });
    return items;
}

bool isOffFrame(const QQuickItem& item)
{
    const auto* frame = qobject_cast<const Frame*>(&item);
    return frame && !frame->isCurrent();
}

void collectClips(const QQuickItem& item, QList<Clip*>& current, QList<Clip*>& kept)
{
    // The walk stops at the first clip on each branch. Below a frame that is not current, `kept`
    // is passed as both lists, so nothing deeper gets back into `current`.
    for (QQuickItem* inner : liveItems(item)) {
        if (auto* clip = qobject_cast<Clip*>(inner))
            current.append(clip);
        else
            collectClips(*inner, isOffFrame(*inner) ? kept : current, kept);
    }
}

QRectF contentBounds(const QQuickItem& item)
{
    const bool counts =
        qobject_cast<const Clip*>(&item) || item.flags().testFlag(QQuickItem::ItemHasContents);
    QRectF box = counts && !item.size().isEmpty() ? item.boundingRect() : QRectF();
    // A clipping item shows nothing beyond its own box, so what lies inside cannot enlarge it.
    if (item.clip())
        return box;
    for (QQuickItem* inner : liveItems(item)) {
        // Qt reports the items inside a hidden item as invisible too. They are therefore skipped
        // only while the item itself is visible; otherwise a hidden clip would measure as empty.
        if (isOffFrame(*inner) || (item.isVisible() && !inner->isVisible()))
            continue;
        const auto* clip = qobject_cast<Clip*>(inner);
        box |= inner->mapRectToItem(&item, clip ? clip->bounds() : contentBounds(*inner));
    }
    return box;
}

} // namespace

Clip::Clip(QQuickItem* parent)
    : QQuickItem(parent)
    , m_ticker(this, [this] { tick(); })
{
}

void Clip::setName(const QString& name)
{
    setObjectName(name);
    emit nameChanged();
}

Clip& Clip::root()
{
    return *Stage::instance().rootScreen();
}

Clip* Clip::parentClip() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* clip = qobject_cast<Clip*>(item))
            return clip;
    }
    return nullptr;
}

QList<Clip*> Clip::childClips() const
{
    QList<Clip*> clips;
    collectClips(*this, clips, clips);
    return clips;
}

Clip* Clip::child(const QString& path) const
{
    const qsizetype slash = path.indexOf('/');
    const QString name = slash < 0 ? path : path.left(slash);
    QList<Clip*> current, kept;
    collectClips(*this, current, kept);
    // Clips on the current frames come first, so they win over a clip of the same name in a
    // hidden, kept frame. For "a/b" the name is "a", and "b" is then looked up inside the first
    // match only.
    for (Clip* clip : current + kept) {
        if (clip->name() == name)
            return slash < 0 ? clip : clip->child(path.mid(slash + 1));
    }
    return nullptr;
}

void Clip::adopt(Clip& clip)
{
    // Among equal z values Qt draws the later child on top, so the highest z in use is enough:
    // beside children at 0, 3 and 1 the new clip gets 3.
    qreal top = 0;
    for (const QQuickItem* item : childItems())
        top = std::max(top, item->z());
    clip.setZ(top);
    clip.setParent(this);
    clip.setParentItem(this);
    if (m_removed)
        return clip.remove();
    build(clip, clip);
    initialise(clip);
    clip.dispatch(Input::Added);
}

void Clip::setChildIndex(Clip& child, qsizetype index)
{
    QList<QQuickItem*> items = liveItems(*this);
    // Sorting by z, with ties left in child order, gives the order in which the items are drawn.
    // Plain items count as well: moving c to 0 in a, b, c gives c, a, b with depths 0, 1, 2.
    std::ranges::stable_sort(items, {}, &QQuickItem::z);
    if (!items.removeOne(&child))
        return;
    items.insert(std::min(index, items.size()), &child);
    for (int depth = 0; QQuickItem * item : items)
        item->setZ(depth++);
}

void Clip::remove()
{
    if (!m_removed)
        discard(*this);
}

void Clip::removeChild(const QString& name)
{
    if (Clip* clip = child(name))
        clip->remove();
}

void Clip::discard(QQuickItem& item)
{
    QList<Clip*> ended;
    // Marks the innermost clips first and only collects them. The signals wait until the whole
    // subtree is marked, so a receiver of `removed` finds no clip in it still active.
    const auto end = [&ended](const auto& self, QQuickItem& inner) -> void {
        for (QQuickItem* below : liveItems(inner))
            self(self, *below);
        if (auto* clip = qobject_cast<Clip*>(&inner)) {
            clip->m_removed = true;
            clip->m_ticker.stop();
            clip->m_listeners.clear();
            ended.append(clip);
        }
    };
    end(end, item);
    item.setVisible(false);
    // Deletion waits for the event loop, so the pointers in `ended` still hold while the signals
    // go out.
    item.deleteLater();
    for (Clip* clip : ended)
        emit clip->removed();
}

void Clip::build(QQuickItem& item, const Clip& owner)
{
    // The frame must follow first, because the loop below has to see the item it has just placed.
    if (auto* frame = qobject_cast<Frame*>(&item))
        frame->follow(owner);
    for (QQuickItem* inner : liveItems(item)) {
        const auto* clip = qobject_cast<Clip*>(inner);
        // Plain items pass on the same owner, whose frame number their frames obey. A new clip
        // becomes the owner of what it holds, and an initialised one is left as it is.
        if (!clip)
            build(*inner, owner);
        else if (!clip->m_initialised)
            build(*inner, *clip);
    }
}

void Clip::initialise(QQuickItem& item)
{
    auto* clip = qobject_cast<Clip*>(&item);
    // The flag is set before the children run, so a nested call that comes back to this clip
    // cannot run its `init` twice.
    const bool isNew = clip && !std::exchange(clip->m_initialised, true);
    for (QQuickItem* inner : liveItems(item)) {
        // An earlier sibling's init may have removed this one.
        const auto* innerClip = qobject_cast<Clip*>(inner);
        if (!innerClip || !(innerClip->m_initialised || innerClip->m_removed))
            initialise(*inner);
    }
    if (!isNew || clip->m_removed)
        return;
    // If `init` goes from frame 1 to 3, enterFrame has already called frameEntered for 3. The
    // comparison below then fails and prevents a second call.
    const int frame = clip->m_frame;
    clip->updateTicker();
    clip->init();
    if (clip->m_frame == frame && !clip->m_removed)
        clip->frameEntered();
}

void Clip::gotoAndStop(int frame)
{
    // Playing is settled before the frame is entered, so code that the new frame runs can still
    // change it. A label that is not found gives 0, which stops the playing but leaves the frame.
    setPlaying(false);
    enterFrame(frame);
}

void Clip::gotoAndPlay(int frame)
{
    setPlaying(!m_stops.contains(frame));
    enterFrame(frame);
}

void Clip::setPlaying(bool playing)
{
    m_playing = playing;
    updateTicker();
}

void Clip::enterFrame(int frame)
{
    if (frame == m_frame || frame < 1 || frame > m_totalFrames || m_removed)
        return;
    m_frame = frame;
    emit currentFrameChanged();
    build(*this, *this);
    // A clip that is still waiting for its own turn initialises its children then.
    if (!m_initialised)
        return;
    initialise(*this);
    // A child's `init` may have sent this clip on to another frame. The inner call has then
    // reported that frame, and this one stays silent.
    if (m_frame == frame && !m_removed)
        frameEntered();
}

void Clip::tick()
{
    if (m_playing)
        gotoAndPlay(m_frame < m_totalFrames ? m_frame + 1 : 1);
    // The listeners are called directly rather than through `dispatch`, so this event does not
    // climb to the parents. A handler may detach itself here, hence the check of the ticker
    // afterwards.
    m_listeners.call({Input::EnterFrame, this});
    updateTicker();
}

void Clip::updateTicker()
{
    // The ticker runs only while the clip is playing or someone listens for frames. A running one
    // is not restarted.
    if (!m_initialised || m_removed || !(m_playing || m_listeners.has(Input::EnterFrame)))
        m_ticker.stop();
    else if (!m_ticker.isRunning())
        m_ticker.startEveryFrame();
}

void Clip::on(Input type, const QString& name, const QObject* owner, InputHandler handler)
{
    if (m_removed)
        return;
    m_listeners.add(type, name, owner, std::move(handler));
    updateTicker();
}

void Clip::off(Input type, const QString& name, const QObject* owner)
{
    m_listeners.remove(type, name, owner);
    updateTicker();
}

QList<QPointer<Clip>> Clip::lineage()
{
    QList<QPointer<Clip>> clips;
    for (Clip* clip = this; clip; clip = clip->parentClip())
        clips.append(clip);
    return clips;
}

void Clip::dispatch(Input type, QPointF stagePoint)
{
    if (!m_removed)
        deliver(type, stagePoint, lineage());
}

void Clip::deliver(Input type, QPointF stagePoint, const QList<QPointer<Clip>>& receivers)
{
    const InputEvent event{type, this, mapFromItem(&Stage::instance(), stagePoint), stagePoint};
    // Each pointer is read when its turn comes, so a clip deleted by an earlier handler is passed
    // over. A removed clip has no listeners left.
    for (Clip* receiver : receivers) {
        if (receiver)
            receiver->m_listeners.call(event);
    }
}

void Clip::activate()
{
    // The events follow the order that InputRouter uses for a tap. Each is dispatched separately,
    // so if one handler removes the clip the remaining events do nothing.
    const QPointF centre = mapToItem(&Stage::instance(), bounds().center());
    for (const Input type : {Input::TouchBegin, Input::Press, Input::TouchEnd, Input::Release, Input::Click})
        dispatch(type, centre);
}

void Clip::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        emit pressedChanged();
}

void Clip::setNativeInput(bool native)
{
    setAcceptedMouseButtons(native ? Qt::LeftButton : Qt::NoButton);
}

void Clip::mousePressEvent(QMouseEvent* event)
{
    // What the items inside leave unused must not reach an item behind.
    event->accept();
}

QRectF Clip::bounds() const
{
    return m_fixedBounds.isNull() ? contentBounds(*this) : m_fixedBounds;
}

qreal Clip::displayWidth() const
{
    return bounds().width() * (m_pose ? m_pose->scaleX : 1);
}

qreal Clip::displayHeight() const
{
    return bounds().height() * (m_pose ? m_pose->scaleY : 1);
}

void Clip::setDisplayWidth(qreal width)
{
    // A natural width of 200 and a wanted width of 50 give a scale of 0.25. Without a natural
    // width there is nothing to divide by, and the scale stays.
    if (const qreal natural = bounds().width(); natural > 0)
        pose()->setProperty("scaleX", width / natural);
}

void Clip::setDisplayHeight(qreal height)
{
    if (const qreal natural = bounds().height(); natural > 0)
        pose()->setProperty("scaleY", height / natural);
}

Pose* Clip::pose()
{
    if (!m_pose)
        m_pose = new Pose(this);
    return m_pose;
}
