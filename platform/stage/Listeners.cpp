/*
 * Keeps handlers in order of attaching and passes each event to those of its type. Handlers whose
 * owner is no longer live are passed over, and the next `add` erases them.
 */
#include "platform/stage/Listeners.h"

#include "platform/stage/Lifetime.h"

#include <algorithm>

bool Listeners::Listener::is(Input otherType, const QString& otherName, const QObject* otherOwner) const
{
    return type == otherType && owner == otherOwner && name == otherName;
}

void Listeners::add(Input type, const QString& name, const QObject* owner, InputHandler handler)
{
    std::erase_if(m_listeners, [](const auto& listener) { return !isLive(listener->owner); });
    // Attaching the same input, name and owner again keeps the first handler and drops the new
    // one.
    if (std::ranges::none_of(m_listeners,
                             [&](const auto& listener) { return listener->is(type, name, owner); }))
        m_listeners.push_back(std::make_shared<Listener>(Listener{type, name, owner, std::move(handler)}));
}

void Listeners::remove(Input type, const QString& name, const QObject* owner)
{
    std::erase_if(m_listeners, [&](const auto& listener) { return listener->is(type, name, owner); });
}

void Listeners::clear()
{
    m_listeners.clear();
}

bool Listeners::has(Input type) const
{
    return std::ranges::any_of(m_listeners, [type](const auto& listener) {
        return listener->type == type && isLive(listener->owner);
    });
}

void Listeners::call(const InputEvent& event)
{
    // The copy keeps a handler alive while it detaches itself, and leaves those attached meanwhile
    // for the next event.
    const auto attached = m_listeners;
    for (const auto& listener : attached) {
        // An earlier handler of this same event may have detached this one.
        const bool stillAttached = std::ranges::find(m_listeners, listener) != m_listeners.end();
        if (listener->type == event.type && stillAttached && isLive(listener->owner))
            listener->handler(event);
    }
}
