// Owns the player's records, SaveData and PresetSaveData, for the whole process: loads them from
// the save store when it is created and writes them back when the main scene is reloaded, when the
// application is paused and when it quits. Nothing else touches the save store.
//
// A level's pay and its clear reach the store together: the coins a level's end pays show in Data
// at once, but until the clear they are held back from every save, so that a stop in the
// celebration cannot keep the pay of a level the next start plays (and pays) again.
#pragma once

#include <cstdint>
#include <string>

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
    explicit SaveDataManager(engine::SaveStore& store) : _store(&store) {}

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

    // Why the latest save of a record failed, while that record's last save failed: the disk then
    // holds older progress than the game shows. Empty once every record's last save went through.
    const std::string& SaveFailure() const;

    // Adds a level's pay to StoredCoin (without wrapping round), held back from the stored record
    // until CommitLevelPay.
    void AddLevelPay(int32_t coins);
    // The level is cleared: its held pay is stored with the clear from now on.
    void CommitLevelPay();
    // The level ends without its clear (it will be played again): its held pay is taken back.
    void WithdrawLevelPay();
    int32_t HeldLevelPay() const { return _heldLevelPay; }

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // The stored document under the key when it is an object; nothing otherwise.
    std::optional<nlohmann::json> LoadObject(const char* key);
    void SaveBoth();
    // Keeps the outcome of a save of `failure`'s record, with a line in the log when it changes.
    engine::StoreResult Remember(engine::StoreResult result, std::string& failure, const char* key);

    engine::SaveStore* _store;
    SaveData _saveData;
    PresetSaveData _presetSaveData;
    int32_t _heldLevelPay = 0;
    std::string _saveDataFailure;
    std::string _presetSaveDataFailure;
};

}  // namespace game
