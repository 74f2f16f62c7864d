#pragma once

#include "platform/stage/Input.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

/// The handlers attached to one clip. Each is known by its input, its name and its owner.
class Listeners {
public:
    void add(Input type, const QString& name, const QObject* owner, InputHandler handler);
    void remove(Input type, const QString& name, const QObject* owner);
    void clear();
    bool has(Input type) const;

    /// Calls the handlers of the event's type in the order of attaching. They may attach and detach.
    void call(const InputEvent& event);

private:
    struct Listener {
        Input type;
        QString name;
        QPointer<const QObject> owner;
        InputHandler handler;

        bool is(Input otherType, const QString& otherName, const QObject* otherOwner) const;
    };

    std::vector<std::shared_ptr<Listener>> m_listeners;
};
