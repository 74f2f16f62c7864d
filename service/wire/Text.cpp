/*
 * Turns text from outside into checked values: numbers, ids, e-mail addresses and plain UTF-8. The
 * parsers return nothing unless the whole text fits, so a caller never gets a value from half a
 * text. The two decoders instead never fail: an escape they can't read stays in the result as it
 * was written. They share takeHex, which shortens the caller's view when it succeeds, so each loop
 * goes on behind what was taken.
 */
#include "service/wire/Text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>

namespace service {
namespace {

constexpr char32_t HighSurrogates = 0xD800;
constexpr char32_t LowSurrogates = 0xDC00;
constexpr char32_t PastSurrogates = 0xE000;
constexpr char32_t PastUnicode = 0x110000;
constexpr char32_t Replacement = 0xFFFD;

/// The lowest code point that takes two, three and four bytes of UTF-8.
constexpr char32_t LowestOfLength[] = {0x80, 0x800, 0x10000};

bool isSurrogate(char32_t code)
{
    return code >= HighSurrogates && code < PastSurrogates;
}

/// Takes the prefix and that many hexadecimal digits off the front of the text, if they are there.
std::optional<char32_t> takeHex(std::string_view& text, std::string_view prefix, size_t digits)
{
    if (!text.starts_with(prefix) || text.size() < prefix.size() + digits)
        return std::nullopt;
    const char* first = text.data() + prefix.size();
    unsigned value = 0;
    // An unsigned value allows from_chars no minus sign, and base 16 skips no "0x", so the end is
    // reached only if all the digits are hexadecimal. On failure the text is left untouched.
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
        return std::nullopt;
    text.remove_prefix(prefix.size() + digits);
    return value;
}

/// Takes one escaped character, which may be a surrogate pair, off the front of the text.
std::optional<char32_t> takeEscaped(std::string_view& text)
{
    // "%u" can be tried first because "u" is no hexadecimal digit, so no "%XX" begins that way.
    const std::optional<char32_t> unit = takeHex(text, "%u", 4);
    if (!unit)
        return takeHex(text, "%", 2);
    if (!isSurrogate(*unit))
        return unit;

    // The second half is read from a copy, so that a unit which doesn't complete the pair stays in
    // the text and is decoded by itself.
    std::string_view rest = text;
    const char32_t low = takeHex(rest, "%u", 4).value_or(0);
    if (*unit >= LowSurrogates || low < LowSurrogates || low >= PastSurrogates)
        return Replacement;
    text = rest;
    // For D83D and DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return 0x10000 + ((*unit - HighSurrogates) << 10) + (low - LowSurrogates);
}

void appendUtf8(std::string& text, char32_t code)
{
    auto following =
        std::ranges::count_if(LowestOfLength, [code](char32_t lowest) { return code >= lowest; });
    // The shift leaves one leading 1 bit per byte of the sequence in the low byte. U+20AC has two
    // following bytes, so the lead is E0 | 2 = E2, and then come 82 and AC.
    const unsigned lead = following ? 0xFF80U >> following : 0;
    text += static_cast<char>(lead | code >> (6 * following));
    while (following--)
        text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    // "a@@b" gives "a", "" and "b". The separator must not be empty, since the text would then
    // never get shorter.
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::string trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::optional<std::int64_t> toNumber(std::string_view text)
{
    constexpr std::int64_t Largest = 999'999'999;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a minus sign but no plus sign and no blanks, and reports an error for an
    // empty text.
    if (error != std::errc() || end != text.data() + text.size() || value > Largest || value < -Largest)
        return std::nullopt;
    return value;
}

std::optional<std::int64_t> toId(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > LargestId)
        return std::nullopt;
    return value;
}

bool isText(std::string_view text)
{
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading 1 bits give the length: none for ASCII, two for C3. A single one marks a
        // continuation byte, which can't begin a character.
        const size_t length = std::countl_one(lead);
        if (lead == 0 || length == 1 || length > 4 || length > text.size())
            return false;

        char32_t code = lead & (0x7F >> length);
        for (size_t i = 1; i < length; ++i) {
            if ((text[i] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (text[i] & 0x3F);
        }
        // Refuses a character written with more bytes than it needs: C0 AF would give 0x2F, which
        // is below 0x80.
        if (length > 0 && (code < LowestOfLength[length - 2] || code >= PastUnicode || isSurrogate(code)))
            return false;
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return true;
}

bool isAlphanumeric(std::string_view text, std::string_view further)
{
    // An empty text passes, which is why toEmail checks its halves for emptiness itself.
    return std::ranges::all_of(text, [further](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || further.find(c) != further.npos;
    });
}

std::optional<std::string> toEmail(std::string_view text)
{
    std::string address = trimmed(text);
    const std::vector<std::string> halves = split(address, "@");
    if (halves.size() != 2 || halves[0].empty() || halves[1].empty() || !isAlphanumeric(halves[0], "._%+-'&")
        || !isAlphanumeric(halves[1], ".-"))
        return std::nullopt;
    for (char& c : address)
        c = static_cast<char>(std::tolower(c));
    return address;
}

std::string formDecoded(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        if (const std::optional<char32_t> byte = takeHex(text, "%", 2)) {
            result += static_cast<char>(*byte);
        } else {
            result += text.front() == '+' ? ' ' : text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

std::string unescaped(std::string_view text)
{
    std::string result;
    while (!text.empty()) {
        if (const std::optional<char32_t> code = takeEscaped(text)) {
            appendUtf8(result, *code);
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

} // namespace service
