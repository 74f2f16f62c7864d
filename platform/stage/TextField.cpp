#include "platform/stage/TextField.h"

void TextField::setText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

void TextField::setEditor(QQuickItem* editor)
{
    m_editor = editor;
    setNativeInput(editor != nullptr);
    connect(editor, &QQuickItem::activeFocusChanged, this, [this](bool focused) {
        if (focused)
            dispatch(Input::Focus);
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
