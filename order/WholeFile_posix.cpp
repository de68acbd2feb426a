/*
 * Saves a file on POSIX by writing a temporary one beside it and renaming that over the target,
 * reads files up to a bound, and answers a few questions about the system. A save runs Open, Write
 * as often as needed, then Commit, with handle_ and temporary_ carrying the state between them. A
 * system call that stops the save goes through Fail, which words the reason and discards the
 * temporary file. After a successful Commit both fields are empty, so the destructor has nothing
 * left to remove.
 */
#include "order/WholeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "order/internal/FileReasons.h"
#include "order/internal/FilePlatform.h"

namespace order {

namespace {

using internal::TFileReason;

TFileReason ReasonOf(int error)
{
    switch (error) {
    case EACCES: case EPERM: case EROFS: return TFileReason::NoRight;
    case ENOSPC: case EDQUOT: case EFBIG: return TFileReason::DiskFull;
    case ENOTDIR: return TFileReason::NoFolder;
    case ENOENT: return TFileReason::NoFile;
    default: return TFileReason::Other;
    }
}

std::string Reason(int error, bool opening)
{
    TFileReason reason = ReasonOf(error);
    // A save creates its file, so ENOENT there is told as a missing folder; when reading it stays
    // a missing file.
    if (reason == TFileReason::NoFile && !opening) reason = TFileReason::NoFolder;
    return internal::FileReasonText(reason, std::strerror(error));
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // "/a/b.csv" gives "/a"; "/b.csv" needs the special case, since the part before its slash is
    // empty.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder's own entry of the rename on the disk too; a failure here loses nothing written.
void SyncFolder(const std::string& path)
{
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

TWholeFileWriter::TWholeFileWriter(std::string path) : path_(std::move(path)) {}

TWholeFileWriter::~TWholeFileWriter()
{
    Discard();
}

bool TWholeFileWriter::Fail(int error)
{
    failure_ = "Не удалось сохранить «" + path_ + "»: " + Reason(error, false);
    Discard();
    return false;
}

void TWholeFileWriter::Discard()
{
    // Both fields are reset, so a second call does nothing: the destructor makes one after every
    // Fail.
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
    handle_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool TWholeFileWriter::Open()
{
    struct stat old {};
    const bool replacing = ::stat(path_.c_str(), &old) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = path_ + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        // O_EXCL refuses a name that is taken, so a file left by another writer is not
        // overwritten; the loop then tries the next number, "-1" after "-0".
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return Fail(errno);
        handle_ = fd;
        // Set only once the file is created, so a failed open leaves Discard nothing to unlink.
        temporary_ = name;
        // The new file keeps the old one's permissions.
        if (replacing) ::fchmod(fd, old.st_mode & 07777);
        return true;
    }
    return Fail(EEXIST);
}

bool TWholeFileWriter::Write(std::string_view bytes)
{
    if (handle_ < 0) return false;
    while (!bytes.empty()) {
        // write may take fewer bytes than it was given; the loop sends the rest. EINTR means
        // nothing was taken, so the same bytes go again.
        const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Fail(errno);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool TWholeFileWriter::Commit()
{
    if (handle_ < 0) return false;
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(static_cast<int>(handle_)) != 0) return Fail(errno);
    // handle_ is given up before close, so that Discard, after a failed close, does not close the
    // same descriptor number twice.
    const int fd = static_cast<int>(std::exchange(handle_, -1));
    if (::close(fd) != 0) return Fail(errno);
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) return Fail(errno);
    // The temporary name no longer exists after the rename; clearing it keeps Discard from
    // unlinking anything.
    temporary_.clear();
    SyncFolder(path_);
    return true;
}

TFileBytes ReadFileAtMost(const std::string& path, std::size_t most)
{
    TFileBytes result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.Failure = "Не удалось открыть «" + path + "»: " + Reason(errno, true);
        return result;
    }
    struct stat info {};
    // Only a regular file's st_size is compared; anything else goes on to the read, which keeps
    // the bound itself.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > most) {
        ::close(fd);
        result.TooLarge = true;
        result.Size = static_cast<std::size_t>(info.st_size);
        return result;
    }
    // One byte over the bound tells a file that grew since, or a device with no size, from one that fits.
    std::string bytes(most + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The reason is taken before close, which may change errno.
            result.Failure = "Не удалось прочитать «" + path + "»: " + Reason(errno, true);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return internal::BytesRead(std::move(bytes), filled, most);
}

const TFileSystem internal::kThisFileSystem = TFileSystem::Posix;

std::optional<std::string> internal::EnvironmentVariable(std::string_view name)
{
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

bool internal::MakeFolder(const std::string& folder)
{
    struct stat info {};
    // When mkdir fails, a folder already at the path still counts as success, but a plain file
    // there does not.
    return ::mkdir(folder.c_str(), 0700) == 0 || (::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
}

bool internal::IsFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool internal::Unlink(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

} // namespace order
