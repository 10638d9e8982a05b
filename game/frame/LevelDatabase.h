// The ordered list of levels, the order of play. Two of them exist: "LevelDatabase" for the game
// and "LevelDatabaseFB" for the ad-creative mode. Stored as a settings asset:
//   { "assetType": "LevelDatabase", "levelSettings": [ { "name": "v3-Stage-1" }, ... ] }
// A list may instead state only how it differs from another (SettingsDifferences.h), as the
// ad-creative list does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ContentReader.h"
#include "engine/platform/ResourceStore.h"
#include "game/frame/LevelSetting.h"

namespace game {

class LevelDatabase {
public:
    static constexpr const char* AssetType = "LevelDatabase";

    LevelDatabase() = default;
    explicit LevelDatabase(std::vector<LevelSetting> levelSettings)
        : _levelSettings(std::move(levelSettings)) {}

    const std::vector<LevelSetting>& LevelSettings() const { return _levelSettings; }
    // The index of the first level of that name (exact comparison); 0 when none has it.
    int GetLevelIndex(std::string_view levelName) const;

    // A level name names a level file, so it must be a plain file name; the list is never empty,
    // since the game must have a level to pick.
    static LevelDatabase Read(engine::ContentReader& reader);
    // The store must outlive its reader.
    static void Register(engine::ResourceStore& store);

private:
    std::vector<LevelSetting> _levelSettings;
};

}  // namespace game
