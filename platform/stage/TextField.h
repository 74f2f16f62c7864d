#pragma once

#include "platform/stage/Clip.h"

/// A clip with a text. Its layout shows the text; one that names an `editor` can also be typed into.
class TextField : public Clip {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// The text that code writes into an empty field to label it.
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    /// The item that takes the keyboard focus.
    Q_PROPERTY(QQuickItem* editor READ editor WRITE setEditor)

public:
    using Clip::Clip;

    QString text() const { return m_text; }
    void setText(const QString& text);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);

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
    void placeholderChanged();

private:
    QString m_text;
    QString m_placeholder;
    QPointer<QQuickItem> m_editor;
};
