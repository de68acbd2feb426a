#pragma once
// Where an unsaved order waits for the next start: a pure function of the environment, so that it
// is tested on every build.
//   Linux: $XDG_DATA_HOME/kubaturnik/ (an absolute XDG_DATA_HOME only, as the XDG base directory
//   rules say), else $HOME/.local/share/kubaturnik/.   Windows: %LOCALAPPDATA%\Kubaturnik\.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace order {

enum class TFileSystem { Posix, Windows };

// A variable's value, std::nullopt when it is not set.
using TEnvironment = std::function<std::optional<std::string>(std::string_view name)>;

// The folder with its final separator; std::nullopt when the environment names none (no HOME, no
// LOCALAPPDATA, or an empty one).
//   (Posix, XDG_DATA_HOME=/d) -> "/d/kubaturnik/";   (Posix, HOME=/home/a) -> "/home/a/.local/share/kubaturnik/";
//   (Windows, LOCALAPPDATA=C:\Users\a\AppData\Local) -> "C:\Users\a\AppData\Local\Kubaturnik\".
std::optional<std::string> RecoveryFolder(TFileSystem system, const TEnvironment& environment);

// The recovery file's name in that folder.
inline constexpr char kRecoveryFileName[] = "unsaved-order.csv";

} // namespace order
