#pragma once

#include "service/wire/Message.h"

#include <initializer_list>
#include <string_view>

namespace service {

/// The plain-text answer to an upload, such as "stored=7:ann@school.example|8:ann@school.example=".
/// The app marks the rows that it names as sent.
class Receipt {
public:
    /// Whether the text can stand in a receipt without being read as one of its separators.
    static bool canName(std::string_view field);

    void add(std::initializer_list<std::string_view> fields);
    Response response() const;

private:
    std::string m_items;
};

} // namespace service
