/*
 * Saves and opens an order as a file, and finds, makes and removes what the recovery file needs on
 * the disk. The order's text is written and read by order/OrderFile.h; the functions here add the
 * size limits and the disk. Saving and opening report a failure as a value to show, the rest as
 * false or an empty optional.
 */
#include "order/OrderFiles.h"

#include "order/OrderLine.h"
#include "order/RecoveryPlace.h"
#include "order/WholeFile.h"
#include "order/internal/FilePlatform.h"

namespace order {

using internal::MakeFolder;

std::string SaveOrderFile(const std::string& path, const TOrder& order)
{
    const std::string text = OrderFileText(order);
    if (text.size() > kLargestOrderFile)
        return "Смета не помещается в файл: в нём было бы " + GroupedWhole(static_cast<std::int64_t>(text.size())) +
               " байт, а файл сметы — не больше 1 МиБ.";
    return WriteWholeFile(path, text);
}

TOrderReading OpenOrderFile(const std::string& path)
{
    const TFileBytes file = ReadFileAtMost(path, kLargestOrderFile);
    if (file.TooLarge) return TReadFailure{0, FileTooLargeMessage(file.Size)};
    if (!file.Failure.empty()) return TReadFailure{0, file.Failure};
    return ReadOrderText(file.Bytes);
}

std::optional<std::string> RecoveryFilePath()
{
    const std::optional<std::string> folder = RecoveryFolder(internal::kThisFileSystem, internal::EnvironmentVariable);
    if (!folder) return std::nullopt;
    return *folder + kRecoveryFileName;
}

bool CreateFolders(const std::string& folder)
{
    // The search starts at 1, so a leading '/' is no folder of its own: "/home/a/b" makes "/home",
    // "/home/a", then the whole path. A drive such as "C:" is skipped. Only the last call's result
    // counts.
    for (std::size_t at = folder.find_first_of("/\\", 1); at != std::string::npos; at = folder.find_first_of("/\\", at + 1)) {
        const std::string part = folder.substr(0, at);
        if (!part.empty() && part.back() != ':') MakeFolder(part);
    }
    return MakeFolder(folder);
}

bool FileExists(const std::string& path) { return internal::IsFile(path); }

bool RemoveFile(const std::string& path) { return internal::Unlink(path); }

} // namespace order
