#pragma once
// The backend's only meetings with C++ failures, kept in the one file of it compiled with
// exceptions (the others are compiled without: see CMakeLists.txt).

#include <functional>

namespace toolkit::web {

// Raises "Cannot open clipboard" for the frame to report.
[[noreturn]] void ThrowClipboardFailure();

// Runs the action; whatever escapes it goes to the application's failure report.
void RunGuarded(const std::function<void()>& action) noexcept;

} // namespace toolkit::web
