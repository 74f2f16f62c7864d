#pragma once

#include "platform/stage/Clip.h"

/// A clip with a text. Its layout shows the text; one that names an `editor` can also be typed into.
class TextField : public Clip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The item that takes the keyboard focus.
    Q_PROPERTY(QQuickItem* editor READ editor WRITE setEditor)

public:
    using Clip::Clip;

    QString text() const { return m_text; }
    void setText(const QString& text);

    QQuickItem* editor() const { return m_editor; }
    void setEditor(QQuickItem* editor);
    bool isEditable() const { return m_editor && m_editor->isEnabled(); }
    bool hasInputFocus() const { return m_editor && m_editor->hasActiveFocus(); }
    Q_INVOKABLE void takeInputFocus();

    /// For the editor: the user changed the text, or pressed Enter.
    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void submit();

signals:
    void textChanged();

private:
    QString m_text;
    QPointer<QQuickItem> m_editor;
};
