/*
 * Turns the window's mouse, touch and key events into the events that clips listen for. Each
 * button or finger that is down has a contact, which remembers the clips it pressed and those it
 * is over. The first contact is the primary one and also drives hovering, the pressed state and
 * the mouse events, while further fingers send touch events only. Events stay away from Qt Quick's
 * own handling unless a contact began on a clip with native input, or nothing here used them.
 */
#include "platform/stage/InputRouter.h"

#include "platform/stage/Stage.h"
#include "platform/stage/TextField.h"

#include <QQuickWindow>

#include <algorithm>

namespace {

constexpr int mouseId = -1;

// An editable field is taken without looking inside it. Fields that cannot be reached may still be
// in the list, and reachableFields sorts them out.
void collectFields(const Clip& clip, QList<TextField*>& fields)
{
    for (Clip* child : clip.childClips()) {
        if (auto* field = qobject_cast<TextField*>(child); field && field->isEditable())
            fields.append(field);
        else if (child->isVisible())
            collectFields(*child, fields);
    }
}

} // namespace

InputRouter::InputRouter(Stage& stage)
    : QObject(&stage)
    , m_stage(stage)
{
    stage.window()->installEventFilter(this);
}

Clip* InputRouter::clipAt(QPointF point) const
{
    Clip* clip = hit(m_stage, m_stage.mapToScene(point));
    // The stage stands in when nothing is hit, so callers need no check for null.
    return clip ? clip : &m_stage;
}

Clip* InputRouter::hit(QQuickItem& item, QPointF scenePoint)
{
    // An item without a size is never hit itself, whatever the margin, though the items inside it
    // can be.
    const auto within = [&](qreal margin) {
        const QRectF area = item.boundingRect().adjusted(-margin, -margin, margin, margin);
        return !item.size().isEmpty() && area.contains(item.mapFromScene(scenePoint));
    };
    if (!item.isVisible() || !item.isEnabled() || item.opacity() == 0 || (item.clip() && !within(0)))
        return nullptr;

    // Items are tried from front to back, and inner ones before the item that holds them. They may
    // stick out of it, since only a clipping item limits them to its box.
    QList<QQuickItem*> items = item.childItems();
    if (!std::ranges::is_sorted(std::as_const(items), {}, &QQuickItem::z))
        std::ranges::stable_sort(items, {}, &QQuickItem::z);
    for (auto inner = items.crbegin(); inner != items.crend(); ++inner) {
        if (Clip* clip = hit(**inner, scenePoint))
            return clip;
    }
    auto* clip = qobject_cast<Clip*>(&item);
    return clip && clip->m_solid && within(clip->m_touchMargin) ? clip : nullptr;
}

bool InputRouter::eventFilter(QObject*, QEvent* event)
{
    bool used = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        used = routeMouse(static_cast<QMouseEvent&>(*event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        used = routeTouch(static_cast<QTouchEvent&>(*event));
        break;
    case QEvent::TouchCancel:
        cancelAll();
        break;
    case QEvent::Leave:
        // While the primary contact is down, hovering follows that contact even outside the
        // window.
        if (!m_primary)
            hover({}, {});
        break;
    case QEvent::KeyPress:
        used = routeKey(static_cast<QKeyEvent&>(*event));
        break;
    default:
        break;
    }
    if (used)
        event->accept();
    return used;
}

bool InputRouter::routeMouse(const QMouseEvent& event)
{
    // The touches from which the system makes up mouse events have been routed already.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return !hasNativeContact();

    const QPointF point = m_stage.mapFromScene(event.position());
    // The state is read before and after routing because either may count. A press on a native
    // clip turns it from false to true and its release back to false, and Qt must receive both.
    const bool wasNative = hasNativeContact();
    if (event.type() == QEvent::MouseMove && !m_contacts.contains(mouseId)) {
        hover(clipAt(point)->lineage(), point);
        return false;
    }
    if (event.type() == QEvent::MouseMove)
        move(mouseId, point);
    else if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton)
        begin(mouseId, point);
    else if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton)
        end(mouseId, point, true);
    return !wasNative && !hasNativeContact();
}

bool InputRouter::routeTouch(const QTouchEvent& event)
{
    if (event.deviceType() != QInputDevice::DeviceType::TouchScreen)
        return true;
    // Nothing else is down now, and a lifting that was never reported would keep every finger from clicking.
    if (event.type() == QEvent::TouchBegin)
        cancelAll();
    const bool wasNative = hasNativeContact();
    for (const QEventPoint& finger : event.points()) {
        const QPointF point = m_stage.mapFromScene(finger.position());
        if (finger.state() == QEventPoint::Pressed)
            begin(finger.id(), point);
        else if (finger.state() == QEventPoint::Updated)
            move(finger.id(), point);
        else if (finger.state() == QEventPoint::Released)
            end(finger.id(), point, true);
    }
    return !wasNative && !hasNativeContact();
}

bool InputRouter::routeKey(const QKeyEvent& event)
{
    dropUnreachableFocus();
    if (event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab)
        return false;
    QList<TextField*> fields = reachableFields();
    if (fields.isEmpty())
        return false;
    if (event.key() == Qt::Key_Backtab)
        std::ranges::reverse(fields);
    const auto focused = std::ranges::find_if(fields, &TextField::hasInputFocus);
    // With fields a, b, c, Tab on c wraps to a. Shift+Tab on a sees the list as c, b, a, finds a
    // last and wraps to c. With no field focused, the first in that order is taken.
    const bool wraps = focused == fields.end() || focused + 1 == fields.end();
    (wraps ? fields.first() : *(focused + 1))->takeInputFocus();
    return true;
}

void InputRouter::begin(int id, QPointF point)
{
    // A release that never arrived must not leave its clip pressed.
    end(id, point, false);
    // The thumb that holds a tablet often rests beside the stage, and must not count as the first finger.
    if (!m_stage.contains(point))
        return;

    Clip* target = clipAt(point);
    const Lineage lineage = target->lineage();
    // The contact is stored before any handler runs. Both lineages start out the same; the first
    // stays as pressed, while the second follows the finger.
    m_contacts.insert(id, {lineage, lineage, point, target->hasNativeInput()});
    if (!m_primary) {
        m_primary = id;
        hover(lineage, point);
        for (Clip* clip : lineage)
            clip->setPressed(true);
    }
    target->dispatch(Input::TouchBegin, point);
    if (m_primary == id)
        target->dispatch(Input::Press, point);
}

void InputRouter::move(int id, QPointF point)
{
    const auto contact = m_contacts.find(id);
    // A contact that began beside the stage was never stored, so its moves are ignored.
    if (contact == m_contacts.end())
        return;
    Clip* target = clipAt(point);
    const Lineage over = target->lineage();
    contact->point = point;
    // The new lineage is stored first, and the old one is then compared with it. Clips that lie
    // under both points hear nothing.
    notifyMissing(Input::TouchLeave, std::exchange(contact->over, over), over, point);
    target->dispatch(Input::TouchMove, point);
    if (m_primary == id) {
        hover(over, point);
        target->dispatch(Input::Move, point);
    }
}

void InputRouter::end(int id, QPointF point, bool mayClick)
{
    if (!m_contacts.contains(id))
        return;
    // Taking the contact out first means that a handler which leads back here cannot end it twice.
    const Contact contact = m_contacts.take(id);
    Clip* target = clipAt(point);
    target->dispatch(Input::TouchEnd, point);
    notifyMissing(Input::TouchLeave, contact.over, {}, point);
    if (m_primary != id)
        return;

    // Fingers that are still down do not take over as primary; only a new contact can.
    m_primary.reset();
    for (Clip* clip : contact.pressed) {
        if (clip)
            clip->setPressed(false);
    }
    target->dispatch(Input::Release, point);
    // The first entry is the innermost clip that was pressed. If it has been deleted meanwhile the
    // pointer is null, matches no target, and no click follows.
    if (mayClick && target == contact.pressed.first())
        target->dispatch(Input::Click, point);
    // A lifted finger hovers over nothing, whereas the mouse is still there.
    if (id != mouseId)
        hover({}, point);
    dropUnreachableFocus();
}

void InputRouter::cancelAll()
{
    // The keys are copied because `end` changes the map. Clips still get their TouchEnd and
    // Release, but no Click.
    for (const int id : m_contacts.keys())
        end(id, m_contacts.value(id).point, false);
}

void InputRouter::hover(const Lineage& over, QPointF point)
{
    // Going from b in a to c in a sends Leave to b and Enter to c. Their common parents, a and the
    // stage, get neither.
    const Lineage before = std::exchange(m_hovered, over);
    notifyMissing(Input::Leave, before, over, point);
    notifyMissing(Input::Enter, over, before, point);
}

void InputRouter::notifyMissing(Input type, const Lineage& these, const Lineage& from, QPointF point)
{
    for (const QPointer<Clip>& clip : these) {
        // Naming the clip as the only receiver keeps the event from climbing to its parents.
        if (clip && !from.contains(clip))
            clip->deliver(type, point, {clip});
    }
}

bool InputRouter::hasNativeContact() const
{
    return std::ranges::any_of(m_contacts, &Contact::native);
}

QList<TextField*> InputRouter::reachableFields() const
{
    QList<TextField*> fields;
    collectFields(m_stage, fields);
    // A field counts as reachable when a tap on its centre would land on it, which rules out
    // hidden, disabled and covered ones.
    fields.removeIf([this](TextField* field) {
        return clipAt(field->mapToItem(&m_stage, field->boundingRect().center())) != field;
    });
    return fields;
}

void InputRouter::dropUnreachableFocus()
{
    // Typing must not go on into a card that has been parked or covered.
    QQuickItem* editor = m_stage.window()->activeFocusItem();
    // The item with the focus may lie inside the field, so the search goes up through its parents.
    for (QQuickItem* item = editor; item; item = item->parentItem()) {
        if (auto* field = qobject_cast<TextField*>(item); field && !reachableFields().contains(field))
            editor->setFocus(false);
    }
}
