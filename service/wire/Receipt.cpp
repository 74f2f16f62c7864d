/*
 * Builds the receipt as one growing string, with bars between items and colons between the fields
 * of an item.
 */
#include "service/wire/Receipt.h"

namespace service {

bool Receipt::canName(std::string_view field)
{
    return field.find_first_of("=|:") == field.npos;
}

void Receipt::add(std::initializer_list<std::string_view> fields)
{
    // The first item gets no bar in front.
    std::string_view separator = m_items.empty() ? "" : "|";
    for (const std::string_view field : fields) {
        m_items.append(separator).append(field);
        separator = ":";
    }
}

Response Receipt::response() const
{
    return {.body = "stored=" + m_items + "="};
}

} // namespace service
