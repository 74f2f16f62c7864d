#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace service {

/// The content of the named part of a multipart/form-data body, if the content type is that and has the part.
std::optional<std::string> formPart(std::string_view body, std::string_view contentType,
                                    std::string_view name);

} // namespace service
