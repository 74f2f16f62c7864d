/*
 * The nearest clip, from the object itself upwards, decides; without one, any object that exists
 * is live.
 */
#include "platform/stage/Lifetime.h"

#include "platform/stage/Clip.h"

bool isLive(const QObject* object)
{
    for (const QObject* owner = object; owner; owner = owner->parent()) {
        if (const auto* clip = qobject_cast<const Clip*>(owner))
            return !clip->isRemoved();
    }
    return object != nullptr;
}
