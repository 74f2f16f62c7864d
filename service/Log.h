#pragma once

#include <cstdio>
#include <string>

namespace service {

/// Writes one line for the operator. Never pass it a query: queries hold passwords and tokens.
inline void logLine(const std::string& text)
{
    std::fprintf(stderr, "phonics-service: %s\n", text.c_str());
}

} // namespace service
