#pragma once

#include "lessons/voice/Audio.h"

#include <optional>

/// A consonant that a teacher holds, such as "fff" or "www", made from the shape of the mouth and the sources
/// of sound: steady from its first moment to its last, with no vowel on either side.
namespace HeldSound {

/// The program that makes it, which is all that goes into it; none if the sound is not made so.
std::optional<QString> recipe(const QString& phoneme);

/// Makes it from its recipe.
Audio make(const QString& recipe);

} // namespace HeldSound
