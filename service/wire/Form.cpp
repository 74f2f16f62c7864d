/*
 * Decodes the variables of a request once, in the constructor, and hands them out through checks
 * that throw a Refusal, so callers need no error path of their own. The other getters build on
 * raw(), which refuses a missing name. The free functions apply the same checks to a single cell
 * of an upload.
 */
#include "service/wire/Form.h"

#include "service/wire/Text.h"

#include <algorithm>

namespace service {

Form::Form(std::string_view encoded)
{
    for (const std::string& pair : split(encoded, "&")) {
        // Splitting comes before decoding, so an encoded "&" or "=" stays part of its value. Only
        // the first "=" divides: "a=b=c" gives a the value "b=c".
        const size_t equals = pair.find('=');
        if (equals == pair.npos)
            continue;
        std::string value = formDecoded(std::string_view(pair).substr(equals + 1));
        if (!isText(value))
            throw Refusal(Status::BadRequest, "The variables must be UTF-8 text.");
        // If a name comes twice, emplace() keeps the first value.
        m_values.emplace(formDecoded(pair.substr(0, equals)), std::move(value));
    }
}

const std::string& Form::raw(const std::string& name) const
{
    const auto found = m_values.find(name);
    if (found == m_values.end())
        throw malformed(name);
    return found->second;
}

std::string Form::line(const std::string& name) const
{
    return requireLine(raw(name), name);
}

std::string Form::escapedLine(const std::string& name) const
{
    return requireLine(unescaped(raw(name)), name);
}

std::int64_t Form::number(const std::string& name) const
{
    const std::optional<std::int64_t> number = toNumber(raw(name));
    if (!number)
        throw malformed(name);
    return *number;
}

std::vector<std::vector<std::string>> Form::columns(const std::vector<std::string>& names) const
{
    std::vector<std::vector<std::string>> lists;
    for (const std::string& name : names) {
        lists.push_back(split(raw(name), "|"));
        // rows() indexes all lists by the length of the first, so "1|2|3" beside "a|b" has to be
        // refused here.
        if (lists.back().size() != lists.front().size())
            throw Refusal(Status::BadRequest,
                          "The lists '" + names.front() + "' and '" + name + "' differ in length.");
    }
    return lists;
}

Refusal malformed(const std::string& name)
{
    return {Status::BadRequest, "The variable '" + name + "' is missing or malformed."};
}

std::string requireLine(std::string_view value, const std::string& name)
{
    // The limit is in bytes, not letters, and applies before the blanks are trimmed. The
    // comparison below takes an unsigned char because a signed one would make the bytes of
    // non-ASCII letters negative, and they would turn into blanks.
    constexpr size_t LongestLine = 500;
    std::string line(value);
    // A pasted name may bring a tab or a line break along.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    if (line.size() > LongestLine)
        throw malformed(name);
    return trimmed(line);
}

std::int64_t requireCount(std::string_view value, const std::string& name)
{
    // Text that is no number becomes -1 and so shares the refusal of negative counts.
    const std::int64_t count = toNumber(value).value_or(-1);
    if (count < 0)
        throw malformed(name);
    return count;
}

} // namespace service
