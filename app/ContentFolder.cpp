#include "app/ContentFolder.h"

#include <fmt/format.h>

#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// Linux names the running executable here, wherever it was started from and however it was named.
fs::path ExecutableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable.parent_path();
}

}  // namespace

std::vector<fs::path> ShippedContentPlaces() {
    std::vector<fs::path> places;
    if (const fs::path folder = ExecutableFolder(); !folder.empty()) {
        places.push_back((folder / IRONSTACK_INSTALLED_CONTENT).lexically_normal());
    }
    places.emplace_back(IRONSTACK_CONTENT_DIR);
    return places;
}

std::optional<fs::path> FindShippedContent(std::string& problem) {
    std::string looked;
    for (const fs::path& place : ShippedContentPlaces()) {
        if (ContentFolderProblem(place).empty()) {
            return place;
        }
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    problem = fmt::format("the game's content is in none of these folders: {}; name one with --content DIR",
                          looked);
    return std::nullopt;
}

std::string ContentFolderProblem(const fs::path& folder) {
    std::error_code error;
    if (!fs::exists(folder, error)) {
        return fmt::format("the folder {} does not exist", folder.string());
    }
    if (!fs::is_directory(folder, error)) {
        return fmt::format("{} is a file, not a folder", folder.string());
    }
    for (const char* part : {"settings", "levels"}) {
        if (!fs::is_directory(folder / part, error)) {
            return fmt::format(
                "{} has no {} folder (a content folder holds settings/, levels/ and "
                "localization/terms.csv)",
                folder.string(), part);
        }
    }
    return {};
}

}  // namespace app
