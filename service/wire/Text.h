#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace service {

/// Empty parts are kept, so the result is never empty.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string trimmed(std::string_view text);

/// The whole text as a decimal number of at most nine digits, so that no sum of them can overflow.
std::optional<std::int64_t> toNumber(std::string_view text);

/// The largest id that the app's numbers, which are doubles, hold exactly.
inline constexpr std::int64_t LargestId = (std::int64_t{1} << 53) - 1;

/// The whole text as a decimal number from 1 to LargestId.
std::optional<std::int64_t> toId(std::string_view text);

/// Whether the text is well-formed UTF-8 without a null character.
bool isText(std::string_view text);

/// Whether the text holds nothing but ASCII letters, digits and the given further characters.
bool isAlphanumeric(std::string_view text, std::string_view further);

/// The address in the one spelling under which it is stored, or nothing when it is no e-mail address.
/// The result is safe in a mail header and in a receipt.
std::optional<std::string> toEmail(std::string_view text);

/// Undoes form encoding: "+" and "%XX", where each XX is a byte.
std::string formDecoded(std::string_view text);

/// Undoes the app's own escaping: "%XX" and "%uXXXX", where each is a UTF-16 code unit.
std::string unescaped(std::string_view text);

} // namespace service
