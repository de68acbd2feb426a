#pragma once
// The reasons of the file system's failures in Russian, shared by the platforms' writers.

#include <string>

namespace order::internal {

enum class TFileReason { NoRight, DiskFull, NoFolder, NoFile, Other };

inline std::string FileReasonText(TFileReason reason, const std::string& other)
{
    switch (reason) {
    case TFileReason::NoRight: return "нет права записи в эту папку.";
    case TFileReason::DiskFull: return "на диске нет места.";
    case TFileReason::NoFolder: return "нет такой папки.";
    case TFileReason::NoFile: return "нет такого файла.";
    case TFileReason::Other: break;
    }
    return other + ".";
}

} // namespace order::internal
