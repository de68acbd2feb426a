// The recovery file's folder as a function of the environment, on every build.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "order/RecoveryPlace.h"

namespace {

using order::TFileSystem;

TEST(RecoveryPlaceTest, FollowsTheEnvironment)
{
    // The system and the variables are plain data here, so the rules of both systems are checked
    // on whichever one the test runs.
    const struct {
        const char* name;
        TFileSystem system;
        std::map<std::string, std::string> variables;
        // Empty when no usable variable is set; the other system's variables do not count. A
        // separator is added only where it is missing, so "/data" and "/data/" both give
        // "/data/kubaturnik/".
        std::optional<std::string> folder;
    } cases[] = {
        {"XDG_DATA_HOME", TFileSystem::Posix, {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/a"}}, "/data/kubaturnik/"},
        {"XDG_DATA_HOME with its slash", TFileSystem::Posix, {{"XDG_DATA_HOME", "/data/"}}, "/data/kubaturnik/"},
        {"a relative XDG_DATA_HOME is ignored", TFileSystem::Posix, {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/a"}},
         "/home/a/.local/share/kubaturnik/"},
        {"an empty XDG_DATA_HOME is ignored", TFileSystem::Posix, {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}},
         "/home/a/.local/share/kubaturnik/"},
        {"HOME alone", TFileSystem::Posix, {{"HOME", "/home/a"}}, "/home/a/.local/share/kubaturnik/"},
        {"nothing", TFileSystem::Posix, {{"LOCALAPPDATA", "C:\\x"}}, std::nullopt},
        {"LOCALAPPDATA", TFileSystem::Windows, {{"LOCALAPPDATA", "C:\\Users\\a\\AppData\\Local"}, {"HOME", "/h"}},
         "C:\\Users\\a\\AppData\\Local\\Kubaturnik\\"},
        {"LOCALAPPDATA with its backslash", TFileSystem::Windows, {{"LOCALAPPDATA", "D:\\"}}, "D:\\Kubaturnik\\"},
        {"no LOCALAPPDATA", TFileSystem::Windows, {{"XDG_DATA_HOME", "/data"}, {"LOCALAPPDATA", ""}}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Stands in for the process environment. A missing variable gives nullopt and one set to
        // "" gives an empty string, and the function must treat both as not set: an empty
        // XDG_DATA_HOME falls back to HOME.
        const auto environment = [&](std::string_view name) -> std::optional<std::string> {
            // The map's default comparison finds only by std::string, so the view is copied into
            // one.
            const auto found = c.variables.find(std::string(name));
            if (found == c.variables.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(order::RecoveryFolder(c.system, environment), c.folder) << c.name;
    }
}

} // namespace
