#pragma once

#include "service/wire/Message.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace service {

/// A piece of a page. Markup comes only from literals; every other text is escaped on its way in.
class Html {
public:
    Html() = default;

    /// The markup with each "{}" replaced by the next value: a text, a number or another piece.
    template <size_t Size, typename... Values>
    explicit Html(const char (&markup)[Size], const Values&... values)
    {
        fill(markup, {encoded(values)...});
    }

    Html& operator+=(const Html& other);

    /// A whole page around this piece.
    Response page(std::string_view title, Status status = Status::Ok) const;

private:
    static std::string encoded(std::string_view text);
    static std::string encoded(std::int64_t number) { return std::to_string(number); }
    static std::string encoded(const Html& piece) { return piece.m_markup; }
    void fill(std::string_view markup, std::initializer_list<std::string> values);

    std::string m_markup;
};

/// A page that holds a heading and one paragraph.
Response noticePage(std::string_view title, std::string_view text, Status status = Status::Ok);

} // namespace service
