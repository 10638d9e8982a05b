#include "game/frame/LevelDatabase.h"

#include <limits>

#include "engine/platform/FileKey.h"
#include "game/frame/SettingsDifferences.h"

namespace game {

int LevelDatabase::GetLevelIndex(std::string_view levelName) const {
    for (size_t index = 0; index < _levelSettings.size(); ++index) {
        if (_levelSettings[index].Name == levelName) {
            return static_cast<int>(index);
        }
    }
    // The first level also has index 0, so the result alone does not tell a miss from a match
    // there.
    return 0;
}

LevelDatabase LevelDatabase::Read(engine::ContentReader& reader) {
    std::vector<LevelSetting> levels;
    reader.Array("levelSettings",
                 [&](engine::ContentReader& level) {
                     std::string name = level.Required<std::string>("name");
                     // LevelFile::PathOf builds a path from such a name, so separators and dots
                     // are refused here, while "v3-Stage-1" passes.
                     if (!engine::IsValidFileKey(name)) {
                         level.FailField("name",
                                         "a level name is a file name: 1 to 100 letters, digits, '_' or '-'");
                     }
                     levels.push_back({std::move(name)});
                 },
                 {1, std::numeric_limits<std::size_t>::max()});
    return LevelDatabase(std::move(levels));
}

void LevelDatabase::Register(engine::ResourceStore& store) {
    store.Register<LevelDatabase>(AssetType, ReadingDifferences(store, &LevelDatabase::Read));
}

}  // namespace game
