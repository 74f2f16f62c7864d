#pragma once

#include "service/Call.h"

namespace service {

inline constexpr std::string_view PhotoFolder = "/userphoto/";
inline constexpr size_t LargestPhoto = 1 << 20;

/// The photo name by which the app knows that a user has none.
inline constexpr std::string_view NoPhoto = "none.jpg";

/// Stores an uploaded JPEG under a name of the service's choosing.
Response uploadPhoto(const Call& call);

/// Makes one of the user's uploads the account's photo and deletes the photo that it replaces.
Response choosePhoto(const Call& call);

/// Serves a photo to the members of its owner's circle.
Response servePhoto(const Call& call);

} // namespace service
