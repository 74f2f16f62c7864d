/*
 * Works on a card by the paths of its children. The text helpers look the field up at each call,
 * so a path that the current face lacks reads as an empty string, counts as blank and takes no
 * text. A placeholder is ordinary text in its field: text() returns it like anything typed, and
 * isBlank() tells the two apart. wirePlaceholders() rests on that, emptying or refilling the blank
 * fields whenever one of them is entered.
 */
#include "ui/account/AccountCard.h"

#include "core/data/RootState.h"
#include "ui/account/Faces.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

void AccountCard::init()
{
    on(Input::Submit, "pressMainButton", [this] {
        if (Clip* button = child(m_mainButton))
            return button->activate();
        // On a form of many fields Enter only moves on, as Tab does: a half-written form must not go.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        // sendEvent() delivers before it returns, so the event may live on the stack. A card
        // outside a window has nowhere to send it, and Enter does nothing.
        if (window())
            QCoreApplication::sendEvent(window(), &tab);
    });
}

void AccountCard::showAt(QPointF place)
{
    setPosition(place);
    setVisible(true);
}

void AccountCard::park()
{
    setPosition(parkedPlace);
    // This is how a field knows to give up the keyboard, and the photo widget the camera.
    setVisible(false);
}

QString AccountCard::text(const QString& path) const
{
    const auto* field = child<TextField>(path);
    return field ? field->text() : QString();
}

void AccountCard::setText(const QString& path, const QString& text)
{
    if (auto* field = child<TextField>(path))
        field->setText(text);
}

bool AccountCard::isBlank(const QString& path) const
{
    const auto* field = child<TextField>(path);
    return !field || field->text().isEmpty() || field->text() == field->placeholder();
}

bool AccountCard::require(const QString& path, const QString& message)
{
    const bool blank = isBlank(path);
    // Called for a filled field too, so that an earlier complaint disappears.
    turn(message, blank ? FieldMessage::Required : FieldMessage::None);
    return !blank;
}

void AccountCard::onPress(const QString& path, const QString& handler, InputHandler action)
{
    if (Clip* control = child(path))
        control->on(Input::Press, handler, std::move(action));
}

void AccountCard::onEntering(const Entry& field, const InputHandler& action)
{
    // The field must exist on the current face. The action has to bear repetition, since a press
    // that also brings the focus runs it twice.
    for (const Input type : {Input::Press, Input::Focus})
        child(field.path)->on(type, field.handler, action);
}

void AccountCard::wirePlaceholders(const QList<Entry>& fields)
{
    for (const Entry& entered : fields) {
        if (!child(entered.path))
            continue;
        // The list is captured by value because the handler outlives it; callers may pass a
        // temporary. Filled fields stay as they are: with an e-mail typed and the rest blank,
        // entering "phone" empties "phone", gives the others their placeholders and leaves the
        // e-mail alone.
        onEntering(entered, [this, fields, entered] {
            for (const Entry& field : fields) {
                if (isBlank(field.path))
                    field.path == entered.path ? empty({field}) : showPlaceholders({field});
            }
        });
    }
}

void AccountCard::showPlaceholders(const QList<Entry>& fields)
{
    for (const Entry& entry : fields) {
        if (auto* field = child<TextField>(entry.path)) {
            // Whatever is typed next must not be appended to the placeholder.
            field->editor()->setFocus(false);
            field->setText(field->placeholder());
        }
    }
}

void AccountCard::empty(const QList<Entry>& fields)
{
    for (const Entry& field : fields)
        setText(field.path, {});
}
