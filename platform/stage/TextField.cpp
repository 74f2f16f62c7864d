#include "platform/stage/TextField.h"

void TextField::setText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

void TextField::setPlaceholder(const QString& placeholder)
{
    if (std::exchange(m_placeholder, placeholder) != placeholder)
        emit placeholderChanged();
}

void TextField::setEditor(QQuickItem* editor)
{
    m_editor = editor;
    setNativeInput(editor != nullptr);
    // Not the active focus: that also returns each time the user comes back from another app.
    connect(editor, &QQuickItem::focusChanged, this, [this](bool focused) {
        if (focused)
            dispatch(Input::Focus);
    });
    // The system's keyboard stays up for as long as an editor has the focus.
    connect(editor, &QQuickItem::visibleChanged, editor, [editor] {
        if (!editor->isVisible())
            editor->setFocus(false);
    });
}

void TextField::takeInputFocus()
{
    if (m_editor)
        m_editor->forceActiveFocus();
}

void TextField::edit(const QString& text)
{
    setText(text);
    dispatch(Input::Change);
}

void TextField::submit()
{
    dispatch(Input::Submit);
}
