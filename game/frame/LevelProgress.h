// What one cleared level adds to the player's progress, as the result windows pay it out: the
// level's coins (times the end run's multiplier in the normal game) and one step of the gift bar
// towards the next free common barbell skin. The skin windows and the shop share its rules.
//
// A level's pay shows in the save data at once but is held back from the stored record until the
// level's clear (SaveDataManager), whichever of the two comes first. The paying calls take the
// player's records, or null where there are none (a bare window): the level's account is kept all
// the same.
#pragma once

#include <cstdint>

namespace game {

struct SaveData;
class SaveDataManager;
class SkinSetting;

class LevelProgress {
public:
    // The level's coins.
    void CountPickedCoin();
    // The end run is over: a level without coins pays as one coin, and the pay is the coins times
    // `coinMultiplier`, held in `saves` until the clear. Returns the pay.
    int32_t FinishEndGame(int32_t coinMultiplier, SaveDataManager* saves);
    // Pays the coins as they were collected, with no multiplier and no least coin.
    int32_t PayPickedCoins(SaveDataManager* saves);
    // The level is cleared: the pay so far, and any pay still to come, is stored with the clear.
    void ClearLevel(SaveDataManager* saves);
    // What a completed video pays on top of the end run's pay, at a cursor multiplier.
    int32_t Bonus(int32_t cursorMultiplier) const;
    // Pays that bonus, like the level's pay. Returns it.
    int32_t PayBonus(int32_t cursorMultiplier, SaveDataManager* saves);

    int32_t PickedCoinCount() const { return _pickedCoinCount; }
    // 1 until the end run has handed its multiplier over.
    int32_t CoinMultiplierInEndGame() const { return _coinMultiplierInEndGame; }
    bool IsEndGameFinished() const { return _isEndGameFinished; }

    // The gift bar. Reads where the bar stands before this level and where the level takes it:
    // the saved progress plus the settings' step, within 0 to 100. Without skin settings the bar
    // stays put.
    void BeginGift(const SaveData& data, const SkinSetting* skins);
    // Moves the saved bar once, when the level's step is presented: picks a new gift when the bar
    // starts from 0 (or when the pending one was bought meanwhile), unlocks it when the bar reaches
    // 100 and stores the progress, 0 again after a gift. With every gift skin owned nothing changes
    // and the bar's target falls back to where it stood. Only the first call of a level counts.
    void AdvanceGift(SaveData& data, const SkinSetting* skins);

    int32_t FromSkinProgressValue() const { return _fromSkinProgressValue; }
    int32_t ToSkinProgressValue() const { return _toSkinProgressValue; }
    // A gift skin is being worked towards (known once AdvanceGift has run).
    bool ExistsUnlockableSkin() const { return _existsUnlockableSkin; }
    // The bar reaches 100 with this level.
    bool IsSkinUnlocked() const { return _toSkinProgressValue == 100; }

private:
    // Adds to the held pay, and stores it at once when the level is already cleared.
    void Pay(int32_t coins, SaveDataManager* saves) const;

    int32_t _pickedCoinCount = 0;
    int32_t _coinMultiplierInEndGame = 1;
    bool _isEndGameFinished = false;
    bool _isLevelCleared = false;
    int32_t _fromSkinProgressValue = 0;
    int32_t _toSkinProgressValue = 0;
    bool _existsUnlockableSkin = false;
    bool _isGiftAdvanced = false;
};

}  // namespace game
