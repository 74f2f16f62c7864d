#pragma once

#include <string_view>

namespace service {

/// Whether the bytes have the structure of a complete JPEG file. The picture itself is not decoded.
bool isJpeg(std::string_view bytes);

} // namespace service
