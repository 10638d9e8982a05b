#include "game/frame/SaveDataManager.h"

#include "engine/core/Log.h"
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
    // The call with false, on resuming, stores nothing.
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
    // The second record is saved whatever the result of the first.
    Save();
    SavePresetData();
}

std::optional<nlohmann::json> SaveDataManager::LoadObject(const char* key) {
    std::optional<nlohmann::json> document = _store->Load(key);
    if (document && !document->is_object()) {
        _store->SetAside(key, "the record is not a JSON object");
        return std::nullopt;
    }
    return document;
}

void SaveDataManager::Load() {
    engine::Logger::Info("SaveDataManager: Load Data");
    if (std::optional<nlohmann::json> document = LoadObject(SaveDataKey)) {
        SaveRecordReader reader(*document, _store->PathOf(SaveDataKey).string());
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
    _heldLevelPay = 0;
}

engine::StoreResult SaveDataManager::Save() {
    engine::Logger::Info("SaveDataManager: Save Data");
    SaveData stored = _saveData;
    stored.AddCoins(-int64_t{_heldLevelPay});
    return Remember(_store->Save(SaveDataKey, stored.ToJson()), _saveDataFailure, SaveDataKey);
}

engine::StoreResult SaveDataManager::Remember(engine::StoreResult result, std::string& failure,
                                              const char* key) {
    if (!result) {
        failure = result.error;
    } else if (!failure.empty()) {
        engine::Log::Info("SaveDataManager: \"{}\" is saved again", key);
        failure.clear();
    }
    return result;
}

const std::string& SaveDataManager::SaveFailure() const {
    return _saveDataFailure.empty() ? _presetSaveDataFailure : _saveDataFailure;
}

void SaveDataManager::AddLevelPay(int32_t coins) {
    const int32_t before = _saveData.StoredCoin;
    _saveData.AddCoins(coins);
    // What the purse actually took, which a full purse may cut short.
    _heldLevelPay += _saveData.StoredCoin - before;
}

void SaveDataManager::CommitLevelPay() {
    _heldLevelPay = 0;
}

void SaveDataManager::WithdrawLevelPay() {
    _saveData.AddCoins(-int64_t{_heldLevelPay});
    _heldLevelPay = 0;
}

engine::StoreResult SaveDataManager::DeleteAll() {
    engine::Logger::Info("SaveDataManager: Delete Data");
    return _store->Delete(SaveDataKey);
}

void SaveDataManager::LoadPresetData() {
    engine::Logger::Info("SaveDataManager: Load Preset Data");
    if (std::optional<nlohmann::json> document = LoadObject(PresetSaveDataKey)) {
        SaveRecordReader reader(*document, _store->PathOf(PresetSaveDataKey).string());
        _presetSaveData = PresetSaveData::FromJson(reader);
    } else {
        _presetSaveData = PresetSaveData{};
    }
}

engine::StoreResult SaveDataManager::SavePresetData() {
    engine::Logger::Info("SaveDataManager: Save Preset Data");
    return Remember(_store->Save(PresetSaveDataKey, _presetSaveData.ToJson()), _presetSaveDataFailure,
                    PresetSaveDataKey);
}

engine::StoreResult SaveDataManager::DeleteAllPresetData() {
    engine::Logger::Info("SaveDataManager: Delete All Preset Data");
    return _store->Delete(PresetSaveDataKey);
}

}  // namespace game
