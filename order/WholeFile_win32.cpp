/*
 * Does the same saving, bounded reading and system queries through the Win32 API, turning UTF-8
 * paths into UTF-16 for each call that takes one. A save goes from Open through Write to Commit,
 * which flushes, closes and then moves the temporary file over the target. handle_ keeps the
 * HANDLE as an integer, -1 when there is none, and temporary_ names the file still to be removed.
 * Fail records the reason and discards both, while a successful Commit leaves both empty for the
 * destructor.
 */
#include "order/WholeFile.h"

#include <windows.h>

#include <cstdlib>
#include <utility>

#include "order/internal/FileReasons.h"
#include "order/internal/FilePlatform.h"

namespace order {

namespace {

using internal::TFileReason;

std::wstring Wide(const std::string& text)
{
    // The first call only measures and the second fills. The length is passed explicitly, so no
    // terminating zero is counted, and an empty text gives size 0 and an empty result.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string Reason(DWORD error, bool opening)
{
    switch (error) {
    // A file that another program holds open without sharing is reported as a missing right too.
    case ERROR_ACCESS_DENIED: case ERROR_WRITE_PROTECT: case ERROR_SHARING_VIOLATION:
        return internal::FileReasonText(TFileReason::NoRight, "");
    case ERROR_DISK_FULL: case ERROR_HANDLE_DISK_FULL: return internal::FileReasonText(TFileReason::DiskFull, "");
    case ERROR_PATH_NOT_FOUND: return internal::FileReasonText(TFileReason::NoFolder, "");
    case ERROR_FILE_NOT_FOUND:
        // While saving, the file is yet to be created, so its absence is worded as a missing
        // folder.
        return internal::FileReasonText(opening ? TFileReason::NoFile : TFileReason::NoFolder, "");
    default: return internal::FileReasonText(TFileReason::Other, "ошибка Windows " + std::to_string(error));
    }
}

HANDLE HandleOf(std::intptr_t handle)
{
    // INVALID_HANDLE_VALUE is -1 as a pointer, which is why the writer can test handle_ against
    // -1.
    return reinterpret_cast<HANDLE>(handle);
}

} // namespace

TWholeFileWriter::TWholeFileWriter(std::string path) : path_(std::move(path)) {}

TWholeFileWriter::~TWholeFileWriter()
{
    Discard();
}

bool TWholeFileWriter::Fail(int error)
{
    failure_ = "Не удалось сохранить «" + path_ + "»: " + Reason(static_cast<DWORD>(error), false);
    Discard();
    return false;
}

void TWholeFileWriter::Discard()
{
    // The handle is closed first: the file was opened with no sharing, so DeleteFileW would fail
    // while it is open.
    if (handle_ != -1) CloseHandle(HandleOf(handle_));
    handle_ = -1;
    if (!temporary_.empty()) DeleteFileW(Wide(temporary_).c_str());
    temporary_.clear();
}

bool TWholeFileWriter::Open()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path_ + ".tmp-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
        // CREATE_NEW fails when the name is taken, which moves the loop to the next number instead
        // of overwriting. The share mode of 0 keeps other programs out until the handle is closed.
        const HANDLE file = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) continue;
        if (file == INVALID_HANDLE_VALUE) return Fail(static_cast<int>(GetLastError()));
        handle_ = reinterpret_cast<std::intptr_t>(file);
        temporary_ = name;
        return true;
    }
    return Fail(ERROR_FILE_EXISTS);
}

bool TWholeFileWriter::Write(std::string_view bytes)
{
    if (handle_ == -1) return false;
    while (!bytes.empty()) {
        // WriteFile takes a 32-bit count, so a larger size_t must not be cast as it is. Parts of
        // at most 1 MiB fit: 2.5 MiB goes as 1, 1 and 0.5.
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(HandleOf(handle_), bytes.data(), part, &written, nullptr)) return Fail(static_cast<int>(GetLastError()));
        bytes.remove_prefix(written);
    }
    return true;
}

bool TWholeFileWriter::Commit()
{
    if (handle_ == -1) return false;
    // Flushed before the move, so that the target's name does not pass to data still in the
    // system's cache.
    if (!FlushFileBuffers(HandleOf(handle_))) return Fail(static_cast<int>(GetLastError()));
    // The file must be closed before it can be moved, since it was opened without sharing. handle_
    // is emptied first, so Discard does not close it again if CloseHandle fails.
    const HANDLE file = HandleOf(std::exchange(handle_, -1));
    if (!CloseHandle(file)) return Fail(static_cast<int>(GetLastError()));
    if (!MoveFileExW(Wide(temporary_).c_str(), Wide(path_).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return Fail(static_cast<int>(GetLastError()));
    temporary_.clear();
    return true;
}

TFileBytes ReadFileAtMost(const std::string& path, std::size_t most)
{
    TFileBytes result;
    const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        result.Failure = "Не удалось открыть «" + path + "»: " + Reason(GetLastError(), true);
        return result;
    }
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file, &size) && static_cast<unsigned long long>(size.QuadPart) > most) {
        CloseHandle(file);
        result.TooLarge = true;
        // In a 32-bit build size_t cannot hold the size of a file of 4 GiB or more; such a size is
        // reported as SIZE_MAX.
        result.Size = static_cast<std::size_t>(std::min<unsigned long long>(size.QuadPart, SIZE_MAX));
        return result;
    }
    // The extra byte tells a full fit from an excess: with most = 10, ten bytes read are accepted
    // and eleven are too large.
    std::string bytes(most + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD got = 0;
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 20));
        if (!ReadFile(file, bytes.data() + filled, part, &got, nullptr)) {
            // GetLastError is read before CloseHandle, which may replace the error.
            result.Failure = "Не удалось прочитать «" + path + "»: " + Reason(GetLastError(), true);
            CloseHandle(file);
            return result;
        }
        if (got == 0) break;
        filled += got;
    }
    CloseHandle(file);
    return internal::BytesRead(std::move(bytes), filled, most);
}

const TFileSystem internal::kThisFileSystem = TFileSystem::Windows;

std::optional<std::string> internal::EnvironmentVariable(std::string_view name)
{
    const wchar_t* value = _wgetenv(Wide(std::string(name)).c_str());
    if (value == nullptr) return std::nullopt;
    const std::wstring wide(value);
    // Measured and then filled, as in Wide but the other way; a variable's text comes back in
    // UTF-8.
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

bool internal::MakeFolder(const std::string& folder)
{
    return CreateDirectoryW(Wide(folder).c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

bool internal::IsFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
    // A path that cannot be queried gives INVALID_FILE_ATTRIBUTES and counts as no file; a folder
    // is told by its attribute bit.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool internal::Unlink(const std::string& path)
{
    return DeleteFileW(Wide(path).c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND;
}

} // namespace order
