// The debug menu's named tuning presets and the name of the one in use. A plain record that
// SaveDataManager stores under "PresetSaveData"; changing it stores nothing by itself.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "game/frame/DebugSettings.h"

namespace game {

class SaveRecordReader;

struct PresetSaveData {
    // Bounds of a stored record; presets beyond them are dropped when it loads.
    static constexpr std::size_t MaxPresets = 1000;
    static constexpr std::size_t MaxPresetNameLength = 256;

    std::map<std::string, DebugSettings> DebugSettingPresets;
    std::string CurrentPresetName = "Default";

    // Stores a copy under the name, replacing a preset of that name, and logs the preset count.
    void AddDebugPreset(const std::string& presetName, const DebugSettings& settings);
    // A copy of the preset; nothing when no preset has that name.
    std::optional<DebugSettings> GetDebugPreset(const std::string& presetName) const;
    void DeleteDebugPreset(const std::string& presetName);

    bool operator==(const PresetSaveData&) const = default;

    nlohmann::json ToJson() const;
    // Never fails: a preset that is not an object, or beyond the bounds, is dropped with a warning;
    // within a preset each damaged field keeps its new-record value (DebugSettings::FromJson).
    static PresetSaveData FromJson(SaveRecordReader& reader);
};

}  // namespace game
