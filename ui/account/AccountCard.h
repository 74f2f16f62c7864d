#pragma once

#include "platform/stage/TextField.h"

/// A card as the account flows handle it: by the names of its children. An answer may arrive after the card
/// has turned to another face, so writing to a child that is not there does nothing.
class AccountCard : public Clip {
    Q_OBJECT
    QML_ELEMENT
    /// The button that Enter in a field stands for; without one, Enter goes on to the next field.
    Q_PROPERTY(QString mainButton MEMBER m_mainButton)

public:
    /// A field's path, and the name of the handler that gives it its placeholder behaviour.
    struct Entry {
        QString path;
        QString handler;
    };

    void showAt(QPointF place);
    void park();

    QString text(const QString& path) const;
    void setText(const QString& path, const QString& text);
    /// Whether the field is empty or shows its placeholder.
    bool isBlank(const QString& path) const;
    /// Whether the field is filled in; its message clip says "Required" when it is not.
    bool require(const QString& path, const QString& message);

    /// Turns a child to one of its faces or states.
    template <typename Enum>
    void turn(const QString& path, Enum state)
    {
        if (Clip* clip = child(path))
            clip->gotoAndStop(state);
    }

    void onPress(const QString& path, const QString& handler, InputHandler action);
    /// For a press on the field, and for Tab into it.
    void onEntering(const Entry& field, const InputHandler& action);
    /// Entering one of these fields takes its placeholder away and gives the empty ones theirs back.
    void wirePlaceholders(const QList<Entry>& fields);
    void showPlaceholders(const QList<Entry>& fields);
    void empty(const QList<Entry>& fields);

protected:
    void init() override;

private:
    QString m_mainButton;
};
