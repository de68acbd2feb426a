#pragma once
// Files written whole or not at all, and read no further than a bound. The platform's one piece of
// the order: POSIX (WholeFile_posix.cpp) and Windows (WholeFile_win32.cpp); the page has no files
// of its own (it downloads and uploads). Paths are UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace order {

// Writes a new file beside the old one and puts it in its place only when all of it is on the disk
// (POSIX: fsync and rename, then the folder's fsync; Windows: FlushFileBuffers and MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH). Until Commit, and after any failure, the old
// file is as it was; a writer dropped before Commit removes its new file. Each call returns false on
// failure, with Failure() saying why in Russian:
//   "Не удалось сохранить «/a/b.csv»: нет права записи в эту папку.",
//   "Не удалось сохранить «/a/b.csv»: на диске нет места.",
//   "Не удалось сохранить «/a/b.csv»: нет такой папки."
class TWholeFileWriter {
public:
    explicit TWholeFileWriter(std::string path);
    ~TWholeFileWriter();
    TWholeFileWriter(const TWholeFileWriter&) = delete;
    TWholeFileWriter& operator=(const TWholeFileWriter&) = delete;

    bool Open();
    bool Write(std::string_view bytes);
    bool Commit();
    const std::string& Failure() const { return failure_; }

private:
    bool Fail(int error);
    void Discard();

    std::string path_;
    std::string temporary_;
    std::string failure_;
    std::intptr_t handle_ = -1;
};

// Open, Write and Commit in one: "" when written, else the failure.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

struct TFileBytes {
    std::string Bytes;
    std::string Failure;      // empty when read, or when too large
    bool TooLarge = false;    // then Size is the file's size, and nothing was read
    std::size_t Size = 0;
};

// The file's bytes when it has at most most of them; its size is checked before it is read.
//   Failure: "Не удалось открыть «/a/b.csv»: нет такого файла."
TFileBytes ReadFileAtMost(const std::string& path, std::size_t most);

} // namespace order
