#pragma once
// What the fuzz targets share: a failed property stops the run with a message libFuzzer keeps.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kubaturnik_fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view text)
{
    std::fprintf(stderr, "property failed: %s (text of %zu bytes: '%.*s')\n", what, text.size(),
                 static_cast<int>(text.size() < 200 ? text.size() : 200), text.data());
    std::abort();
}

inline void Check(bool holds, const char* what, std::string_view text)
{
    if (!holds)
        Fail(what, text);
}

// what() is a C string: it shows the message up to a NUL byte of the quoted text.
inline bool MessageIs(const char* actual, const std::string& expected)
{
    return std::string_view(actual) == std::string_view(expected).substr(0, expected.find('\0'));
}

} // namespace kubaturnik_fuzz
