#include "order/WholeFile.h"

namespace order {

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    TWholeFileWriter writer(path);
    if (writer.Open() && writer.Write(bytes) && writer.Commit()) return "";
    return writer.Failure();
}

} // namespace order
