#include "game/frame/SaveDataManager.h"

#include "engine/platform/Logger.h"
#include "game/frame/GameSetting.h"
#include "game/frame/SaveDataRepair.h"
#include "game/frame/SaveRecordReader.h"

namespace game {

void SaveDataManager::Awake() {
    SingletonBehaviour::Awake();
    Load();
    LoadPresetData();
}

void SaveDataManager::OnApplicationPause(bool paused) {
    if (paused && !IsDuplicate()) {
        SaveBoth();
    }
}

void SaveDataManager::OnApplicationQuit() {
    // A copy on its way out must not write its records over the ones the game played with.
    if (!IsDuplicate()) {
        SaveBoth();
    }
}

void SaveDataManager::SaveBoth() {
    Save();
    SavePresetData();
}

std::optional<nlohmann::json> SaveDataManager::LoadObject(const char* key) {
    std::optional<nlohmann::json> document = store_->Load(key);
    if (document && !document->is_object()) {
        store_->SetAside(key, "the record is not a JSON object");
        return std::nullopt;
    }
    return document;
}

void SaveDataManager::Load() {
    engine::Logger::Info("SaveDataManager: Load Data");
    if (std::optional<nlohmann::json> document = LoadObject(SaveDataKey)) {
        SaveRecordReader reader(*document, store_->PathOf(SaveDataKey).string());
        _saveData = SaveData::FromJson(reader);
        // The settings registry wakes first in the main scene. Without its assets no level is
        // played, and the record is kept as read rather than cut to a catalogue nobody has.
        const GameSetting* settings = GameSetting::Instance();
        if (settings && settings->Skin() && settings->Incrementals()) {
            RepairSaveDataAgainstSettings(_saveData, *settings->Skin(), *settings->Incrementals(), reader);
        }
    } else {
        _saveData = SaveData{};
    }
}

engine::StoreResult SaveDataManager::Save() {
    engine::Logger::Info("SaveDataManager: Save Data");
    return store_->Save(SaveDataKey, _saveData.ToJson());
}

engine::StoreResult SaveDataManager::DeleteAll() {
    engine::Logger::Info("SaveDataManager: Delete Data");
    return store_->Delete(SaveDataKey);
}

void SaveDataManager::LoadPresetData() {
    engine::Logger::Info("SaveDataManager: Load Preset Data");
    if (std::optional<nlohmann::json> document = LoadObject(PresetSaveDataKey)) {
        SaveRecordReader reader(*document, store_->PathOf(PresetSaveDataKey).string());
        _presetSaveData = PresetSaveData::FromJson(reader);
    } else {
        _presetSaveData = PresetSaveData{};
    }
}

engine::StoreResult SaveDataManager::SavePresetData() {
    engine::Logger::Info("SaveDataManager: Save Preset Data");
    return store_->Save(PresetSaveDataKey, _presetSaveData.ToJson());
}

engine::StoreResult SaveDataManager::DeleteAllPresetData() {
    engine::Logger::Info("SaveDataManager: Delete All Preset Data");
    return store_->Delete(PresetSaveDataKey);
}

}  // namespace game
