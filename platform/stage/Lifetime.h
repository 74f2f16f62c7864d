#pragma once

#include <QPointer>

#include <utility>

/// False for null and for an object that is, or belongs to, a clip that was removed and awaits deletion.
bool isLive(const QObject* object);

/// Wraps a callback so that it does nothing once `owner` has been removed or deleted.
template <typename Callback>
auto whileLive(const QObject* owner, Callback callback)
{
    return [owner = QPointer(owner), callback = std::move(callback)](auto&&... arguments) {
        if (isLive(owner))
            callback(std::forward<decltype(arguments)>(arguments)...);
    };
}
