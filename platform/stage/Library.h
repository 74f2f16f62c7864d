#pragma once

#include "platform/stage/Clip.h"

/// Builds the clips that code, rather than a layout, puts on the stage.
namespace Library {

/// Builds the layout "Module/Name". Set the clip up, then hand it to `Clip::addChild`, which initialises it.
std::unique_ptr<Clip> create(const QString& layout, const QVariantMap& properties = {});

/// The same for a layout whose top object is a T.
template <typename T>
std::unique_ptr<T> create(const QString& layout, const QVariantMap& properties = {})
{
    return std::unique_ptr<T>(&dynamic_cast<T&>(*create(layout, properties).release()));
}

} // namespace Library
