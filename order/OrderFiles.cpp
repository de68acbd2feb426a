#include "order/OrderFiles.h"

#include <cstdlib>
#include <sys/stat.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include "order/OrderLine.h"
#include "order/RecoveryPlace.h"
#include "order/WholeFile.h"

namespace order {

namespace {

#if defined(_WIN32)
constexpr TFileSystem kThisFileSystem = TFileSystem::Windows;

std::wstring Wide(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::optional<std::string> Variable(std::string_view name)
{
    const wchar_t* value = _wgetenv(Wide(std::string(name)).c_str());
    if (value == nullptr) return std::nullopt;
    const std::wstring wide(value);
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

bool MakeFolder(const std::string& folder)
{
    return CreateDirectoryW(Wide(folder).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}
#else
constexpr TFileSystem kThisFileSystem = TFileSystem::Posix;

std::optional<std::string> Variable(std::string_view name)
{
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool MakeFolder(const std::string& folder)
{
    struct stat info {};
    return ::mkdir(folder.c_str(), 0700) == 0 || (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}
#endif

} // namespace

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
    const std::optional<std::string> folder = RecoveryFolder(kThisFileSystem, Variable);
    if (!folder) return std::nullopt;
    return *folder + kRecoveryFileName;
}

bool CreateFolders(const std::string& folder)
{
    for (std::size_t at = folder.find_first_of("/\\", 1); at != std::string::npos; at = folder.find_first_of("/\\", at + 1)) {
        const std::string part = folder.substr(0, at);
        if (!part.empty() && part.back() != ':') MakeFolder(part);
    }
    return MakeFolder(folder);
}

} // namespace order
