/*
 * Builds the recovery folder's path from environment variables alone; it neither creates the
 * folder nor checks that it exists.
 */
#include "order/RecoveryPlace.h"

namespace order {

namespace {

// An empty value counts as unset, which also lets the callers use front() and back() without a
// check.
std::optional<std::string> Set(const TEnvironment& environment, std::string_view name)
{
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) return std::nullopt;
    return value;
}

std::string WithSeparator(std::string folder, char separator)
{
    // A Windows folder may already end in a forward slash, so "C:/a/" gets no second separator.
    if (folder.back() != separator && !(separator == '\\' && folder.back() == '/')) folder += separator;
    return folder;
}

} // namespace

std::optional<std::string> RecoveryFolder(TFileSystem system, const TEnvironment& environment)
{
    if (system == TFileSystem::Windows) {
        const std::optional<std::string> local = Set(environment, "LOCALAPPDATA");
        if (!local) return std::nullopt;
        return WithSeparator(*local, '\\') + "Kubaturnik\\";
    }
    // A relative path is ignored and falls through to HOME.
    if (const std::optional<std::string> data = Set(environment, "XDG_DATA_HOME"); data && data->front() == '/')
        return WithSeparator(*data, '/') + "kubaturnik/";
    const std::optional<std::string> home = Set(environment, "HOME");
    if (!home) return std::nullopt;
    return WithSeparator(*home, '/') + ".local/share/kubaturnik/";
}

} // namespace order
