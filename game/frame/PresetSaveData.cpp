#include "game/frame/PresetSaveData.h"

#include <fmt/format.h>

#include "engine/platform/Logger.h"
#include "game/frame/SaveRecordReader.h"

namespace game {

void PresetSaveData::AddDebugPreset(const std::string& presetName, const DebugSettings& settings) {
    DebugSettingPresets.insert_or_assign(presetName, settings);
    engine::Logger::Info(fmt::format("Preset Added. Count->{}", DebugSettingPresets.size()));
}

std::optional<DebugSettings> PresetSaveData::GetDebugPreset(const std::string& presetName) const {
    const auto found = DebugSettingPresets.find(presetName);
    if (found == DebugSettingPresets.end()) {
        return std::nullopt;
    }
    return found->second;
}

void PresetSaveData::DeleteDebugPreset(const std::string& presetName) {
    // Erasing a name that is not in the map does nothing.
    DebugSettingPresets.erase(presetName);
}

nlohmann::json PresetSaveData::ToJson() const {
    nlohmann::json presets = nlohmann::json::object();
    for (const auto& [name, settings] : DebugSettingPresets) {
        presets[name] = settings.ToJson();
    }
    return {{"DebugSettingPresets", std::move(presets)}, {"CurrentPresetName", CurrentPresetName}};
}

PresetSaveData PresetSaveData::FromJson(SaveRecordReader& reader) {
    PresetSaveData data;
    if (const nlohmann::json* presets = reader.Object("DebugSettingPresets")) {
        const SaveRecordReader presetsReader = reader.Nested(*presets, "DebugSettingPresets");
        std::size_t dropped = 0;
        for (const auto& [name, fields] : presets->items()) {
            if (fields.is_object() && name.size() <= MaxPresetNameLength &&
                data.DebugSettingPresets.size() < MaxPresets) {
                SaveRecordReader presetReader = presetsReader.Nested(fields, name);
                data.DebugSettingPresets.emplace(name, DebugSettings::FromJson(presetReader));
            } else {
                ++dropped;
            }
        }
        if (dropped > 0) {
            reader.Warn(
                "DebugSettingPresets",
                fmt::format("dropped {} presets that are not objects, have a name longer than {} bytes or "
                            "are beyond the first {}",
                            dropped, MaxPresetNameLength, MaxPresets));
        }
    }
    data.CurrentPresetName = reader.String("CurrentPresetName", data.CurrentPresetName, MaxPresetNameLength);
    reader.Finish();
    return data;
}

}  // namespace game
