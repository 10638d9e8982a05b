// Owns the player's records, SaveData and PresetSaveData, for the whole process: loads them from
// the save store when it is created and writes them back when the main scene is reloaded, when the
// application is paused and when it quits. Nothing else touches the save store.
#pragma once

#include "engine/platform/SaveStore.h"
#include "engine/platform/StoreResult.h"
#include "game/frame/PresetSaveData.h"
#include "game/frame/SaveData.h"
#include "game/frame/SingletonBehaviour.h"

namespace game {

class SaveDataManager : public SingletonBehaviour<SaveDataManager> {
public:
    static constexpr const char* SaveDataKey = "SaveData";
    static constexpr const char* PresetSaveDataKey = "PresetSaveData";

    // The store must outlive the manager.
    explicit SaveDataManager(engine::SaveStore& store) : store_(&store) {}

    SaveData& Data() { return _saveData; }
    const SaveData& Data() const { return _saveData; }
    PresetSaveData& PresetData() { return _presetSaveData; }
    const PresetSaveData& PresetData() const { return _presetSaveData; }

    // Replaces Data with the stored record, or with a new one when there is none. A record that is
    // not a JSON object is kept aside; a record with bad fields keeps the good ones, and with the
    // settings registry loaded its skins and upgrade levels are kept within the catalogue and the
    // price lists (RepairSaveDataAgainstSettings).
    void Load();
    engine::StoreResult Save();
    // Deletes the stored record; Data in memory stays as it is.
    engine::StoreResult DeleteAll();
    void LoadPresetData();
    engine::StoreResult SavePresetData();
    engine::StoreResult DeleteAllPresetData();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The stored document under the key when it is an object; nothing otherwise.
    std::optional<nlohmann::json> LoadObject(const char* key);
    void SaveBoth();

    engine::SaveStore* store_;
    SaveData _saveData;
    PresetSaveData _presetSaveData;
};

}  // namespace game
