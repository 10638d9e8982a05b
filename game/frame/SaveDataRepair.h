// The ranges of a save record that only the settings assets know: which skins the catalogue has
// and how far the price lists let each upgrade go. SaveData::FromJson checks everything else and
// needs no assets; this runs where both the record and the assets are at hand, when
// SaveDataManager has read the stored record and the settings registry is loaded.
//
// Each field outside its range is brought back into it, with a warning naming the file and the
// field; the repaired record reaches the store at the next normal save.
#pragma once

#include "game/frame/SaveData.h"

namespace game {

class IncrementalsSetting;
class SaveRecordReader;
class SkinSetting;

// Skins worn past the catalogue go back to the first common skin, a gift past it to a new record's
// gift, unlock entries past it are dropped, and upgrade levels past their price lists come down to
// the top level. `reader` is the one that read the record: its warnings name the file.
void RepairSaveDataAgainstSettings(SaveData& data, const SkinSetting& skins,
                                   const IncrementalsSetting& upgrades, const SaveRecordReader& reader);

}  // namespace game
