#pragma once
// What the order's files ask of the platform beyond writing and reading (WholeFile_posix.cpp and
// WholeFile_win32.cpp each define these), and the end of a bounded read both share.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "order/RecoveryPlace.h"
#include "order/WholeFile.h"

namespace order::internal {

extern const TFileSystem kThisFileSystem;

// The environment variable's value in UTF-8; std::nullopt when it is not set.
std::optional<std::string> EnvironmentVariable(std::string_view name);

// Creates one folder; true also when it is there already.
bool MakeFolder(const std::string& folder);
// Whether a file (not a folder) stands at the path.
bool IsFile(const std::string& path);
// Removes the file; true also when there was none.
bool Unlink(const std::string& path);

// The outcome of reading filled bytes into a buffer of most + 1: too large when it filled it.
TFileBytes BytesRead(std::string buffer, std::size_t filled, std::size_t most);

} // namespace order::internal
