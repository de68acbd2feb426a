#pragma once
// The choice of a face by the characters it draws. GDI's edit, static and list-view controls draw a
// character that their face lacks as a box: Windows links faces for East Asian scripts, not for
// signs such as «₽» (which Tahoma, Arial and Segoe UI have only since the rouble sign update) or
// «⌀». A face the font mapper substitutes for one that is not installed counts as missing.

#include <string>
#include <string_view>
#include <vector>

namespace toolkit::win32 {

// The first installed face that has every character, else the installed one that lacks the
// fewest (the earlier of equals); "" when none is installed.
std::string FirstFaceWithCharacters(const std::vector<std::string>& faces, std::wstring_view characters);

} // namespace toolkit::win32
