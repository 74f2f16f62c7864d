/*
 * Finds one part of a multipart/form-data body and returns a copy of its content. formPart takes
 * the boundary from the content type and walks the body from delimiter to delimiter; parameter
 * reads both that boundary and the name in a part's Content-Disposition line. A body that breaks
 * off early gives no value, just like one without the part.
 */
#include "service/http/Multipart.h"

#include <algorithm>
#include <cctype>

namespace service {
namespace {

std::string lowered(std::string_view text)
{
    std::string lower(text);
    // Taken as unsigned char, since std::tolower is undefined for the negative values that bytes
    // above 127 have where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

/// The value of a parameter such as `boundary=...` or `name="..."` in a header value.
std::optional<std::string> parameter(std::string_view header, std::string_view name)
{
    const std::string lower = lowered(header);
    // Matches inside a longer word are passed over: in `filename="a"; name="b"`, a search for name
    // skips the first, which follows an e, and returns b.
    for (size_t at = lower.find(name); at != std::string::npos; at = lower.find(name, at + 1)) {
        const bool startsWord = at == 0 || lower[at - 1] == ' ' || lower[at - 1] == ';';
        const size_t value = at + name.size();
        if (!startsWord || value >= header.size() || header[value] != '=')
            continue;
        std::string_view rest = header.substr(value + 1);
        if (rest.starts_with('"'))
            return std::string(rest.substr(1, rest.find('"', 1) - 1));
        return std::string(rest.substr(0, rest.find_first_of("; ")));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> formPart(std::string_view body, std::string_view contentType,
                                    std::string_view name)
{
    if (!lowered(contentType).starts_with("multipart/form-data"))
        return std::nullopt;
    const std::optional<std::string> boundary = parameter(contentType, "boundary");
    if (!boundary || boundary->empty())
        return std::nullopt;

    // Each search starts where the one before it ended, so that the body is read once, whatever it holds.
    const std::string delimiter = "--" + *boundary;
    const std::string nextDelimiter = "\r\n" + delimiter;
    for (size_t part = body.find(delimiter); part != std::string_view::npos;) {
        const size_t headers = body.find("\r\n", part + delimiter.size());
        if (headers == std::string_view::npos)
            return std::nullopt;
        // A part without header lines has its blank line at once.
        const size_t content =
            body.substr(headers, 4) == "\r\n\r\n" ? headers : body.find("\r\n\r\n", headers + 2);
        if (content == std::string_view::npos)
            return std::nullopt;
        // The blank line's two line ends start at content. The search begins at the second one, as
        // in an empty part it also opens the next delimiter.
        const size_t end = body.find(nextDelimiter, content + 2);
        if (end == std::string_view::npos)
            return std::nullopt;

        // Without header lines content equals headers, and max keeps the length at 0 instead of
        // wrapping below it.
        std::string_view lines = body.substr(headers + 2, std::max(content, headers + 2) - headers - 2);
        while (!lines.empty()) {
            const std::string_view line = lines.substr(0, lines.find("\r\n"));
            lines.remove_prefix(std::min(lines.size(), line.size() + 2));
            if (lowered(line).starts_with("content-disposition:") && parameter(line, "name") == name)
                return std::string(body.substr(content + 4, std::max(end, content + 4) - content - 4));
        }
        part = end + 2;
    }
    return std::nullopt;
}

} // namespace service
