// Where the player's data lives: the folder given on the command line (--data-dir), else
// $XDG_DATA_HOME/ironstack, else $HOME/.local/share/ironstack.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataFolderLocation {
    std::filesystem::path folder;
    // Names the folder and the reason; empty when the folder is ready.
    std::string error;

    explicit operator bool() const { return error.empty(); }
};

// Creates the folder when it is missing.
DataFolderLocation LocateDataFolder(
    const std::optional<std::filesystem::path>& explicitFolder = std::nullopt);

}  // namespace engine
