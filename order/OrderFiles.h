#pragma once
// The order on the disk: saving it whole or not at all, opening it with its size checked first,
// and the recovery file's place in the user's data folder. Desktop builds only.

#include <optional>
#include <string>

#include "order/OrderFile.h"

namespace order {

// "" when saved; else why not, and the old file is as it was (order/WholeFile.h). An order whose
// text would be over kLargestOrderFile is not written: "Смета не помещается в файл: …".
std::string SaveOrderFile(const std::string& path, const TOrder& order);

// The order in the file, or why not: the file's size is checked before it is read, then as
// ReadOrderText. A failure's Message names the file's line.
TOrderReading OpenOrderFile(const std::string& path);

// The recovery file of this user ($XDG_DATA_HOME/kubaturnik/unsaved-order.csv, …), std::nullopt
// when the environment names no data folder.
std::optional<std::string> RecoveryFilePath();

// Creates the folder and those above it that are missing; false when it cannot.
bool CreateFolders(const std::string& folder);

// Whether a file stands at the path; removes it (true also when there was none). For the recovery
// file, which is taken once.
bool FileExists(const std::string& path);
bool RemoveFile(const std::string& path);

} // namespace order
