// The game's settings assets copied into a fresh folder, for tests that change some of them before
// the game reads them.
#pragma once

#include <filesystem>

#include "tests/engine/platform/TempFolder.h"

namespace game::testing {

class SettingsCopy {
public:
    SettingsCopy() {
        std::filesystem::create_directories(path_);
        const std::filesystem::path real = std::filesystem::path(IRONSTACK_CONTENT_DIR) / "settings";
        for (const auto& entry : std::filesystem::directory_iterator(real)) {
            std::filesystem::copy_file(entry.path(), path_ / entry.path().filename());
        }
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    engine::testing::TempFolder folder_;
    std::filesystem::path path_ = folder_.Path() / "settings";
};

}  // namespace game::testing
