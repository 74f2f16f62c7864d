#pragma once

#include "service/wire/Message.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace service {

/// The variables of a request. Asking for one that is missing or malformed refuses the request.
class Form {
public:
    explicit Form(std::string_view encoded);

    /// The value exactly as it was sent.
    const std::string& raw(const std::string& name) const;

    /// A name or the like: one short line, without the blanks around it.
    std::string line(const std::string& name) const;

    /// The same for a variable that the app escapes once more before form encoding.
    std::string escapedLine(const std::string& name) const;

    std::int64_t number(const std::string& name) const;

    /// The rows of an upload, whose variables each hold one value per row, joined by "|".
    template <typename... Names>
    auto rows(const Names&... names) const
    {
        constexpr size_t Width = sizeof...(Names);
        std::vector<std::vector<std::string>> lists = columns({names...});
        std::vector<std::array<std::string, Width>> rows(lists.front().size());
        for (size_t row = 0; row < rows.size(); ++row) {
            for (size_t column = 0; column < Width; ++column)
                rows[row][column] = std::move(lists[column][row]);
        }
        return rows;
    }

private:
    std::vector<std::vector<std::string>> columns(const std::vector<std::string>& names) const;

    std::map<std::string, std::string> m_values;
};

/// The refusal of a request because of that variable.
Refusal malformed(const std::string& name);

/// A part of the named variable, checked as Form::line() checks a whole one.
std::string requireLine(std::string_view value, const std::string& name);

/// A part of the named variable as a number that is not negative.
std::int64_t requireCount(std::string_view value, const std::string& name);

} // namespace service
