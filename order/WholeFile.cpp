/*
 * Joins the writer's three steps into one call, and judges a bounded read for both platforms.
 */
#include "order/WholeFile.h"

#include <utility>

#include "order/internal/FilePlatform.h"

namespace order {

std::string WriteWholeFile(const std::string& path, std::string_view bytes)
{
    TWholeFileWriter writer(path);
    // The first step that fails stops the chain, so Failure() tells of that one.
    if (writer.Open() && writer.Write(bytes) && writer.Commit()) return "";
    return writer.Failure();
}

TFileBytes internal::BytesRead(std::string buffer, std::size_t filled, std::size_t most)
{
    TFileBytes result;
    if (filled > most) {
        result.TooLarge = true;
        result.Size = filled;
        return result;
    }
    // Drops the tail that no read filled.
    buffer.resize(filled);
    result.Bytes = std::move(buffer);
    return result;
}

} // namespace order
