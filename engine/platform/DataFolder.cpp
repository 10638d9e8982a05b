/*
 * Picks the player's data folder, makes it absolute, creates it if missing and reports file system
 * failures as text. An explicit folder wins outright; the environment is consulted only without
 * one. Each failure returns at once, so an empty error means that the last check, that the path is
 * a directory, has passed.
 */
#include "engine/platform/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>

namespace engine {
namespace {

std::optional<std::filesystem::path> FolderFromEnvironment() {
    // XDG asks that a relative XDG_DATA_HOME be ignored.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        std::filesystem::path path(dataHome);
        // A relative value falls through to HOME instead of ending the search.
        if (path.is_absolute()) {
            return path / "ironstack";
        }
    }
    // An empty variable counts as unset. HOME=/home/user gives /home/user/.local/share/ironstack.
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "ironstack";
    }
    return std::nullopt;
}

}  // namespace

DataFolderLocation LocateDataFolder(const std::optional<std::filesystem::path>& explicitFolder) {
    std::optional<std::filesystem::path> folder;
    if (explicitFolder) {
        // An empty path is an error, not a cue to use the environment: that would put data where
        // the caller did not ask.
        if (explicitFolder->empty()) {
            return {{}, "the data folder given is empty"};
        }
        folder = explicitFolder;
    } else {
        folder = FolderFromEnvironment();
        if (!folder) {
            return {{}, "no data folder: neither XDG_DATA_HOME nor HOME is set; give one with --data-dir"};
        }
    }
    std::error_code error;
    // Later changes of the working directory must not move the player's data.
    std::filesystem::path absolute = std::filesystem::absolute(*folder, error);
    if (error) {
        return {*folder, fmt::format("data folder {}: {}", folder->string(), error.message())};
    }
    std::filesystem::create_directories(absolute, error);
    if (error) {
        return {absolute,
                fmt::format("data folder {} cannot be created: {}", absolute.string(), error.message())};
    }
    if (!std::filesystem::is_directory(absolute, error)) {
        return {absolute, fmt::format("data folder {} is not a folder", absolute.string())};
    }
    return {absolute, {}};
}

}  // namespace engine
