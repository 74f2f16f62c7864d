#pragma once

/// The device's sound output and cameras live in a library of their own, which the first sound or the first
/// look for a camera loads, so that the media stack costs nothing until then.
namespace MediaLibrary {

/// Loads it once; it then puts the device's output and cameras in place. False when it cannot be loaded.
bool load();

} // namespace MediaLibrary
