/*
 * Turns a rarity and an index into one visible bar model by walking the two levels of children
 * under this object and setting each model's active flag. Awake and a BarbellSkinChanged event
 * both go through LoadSkin, which reads the save data afresh; SetSkin takes the same walk with its
 * caller's values and leaves the save data alone. The subscription made in Awake lasts until
 * OnDestroy.
 */
#include "game/course/BarbellBarSkinSwitcher.h"

#include "engine/scene/SceneObject.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveData.h"
#include "game/frame/SaveDataManager.h"

namespace game {
namespace {

const SaveData& CurrentSaveData() {
    // Static because the function returns a reference, which must outlive the call when there is
    // no manager.
    static const SaveData fresh;
    if (const SaveDataManager* manager = SaveDataManager::Instance()) {
        return manager->Data();
    }
    return fresh;
}

}  // namespace

void BarbellBarSkinSwitcher::Awake() {
    InGameEvents::Subscribe(this);
    LoadSkin();
}

void BarbellBarSkinSwitcher::OnDestroy() {
    InGameEvents::Dispose(this);
}

void BarbellBarSkinSwitcher::LoadSkin() {
    ShowSkinModel(GetTransform(), SavedRarity(), SavedIndex());
    InGameEvents::Trigger(GameEventType::BarbellSkinLoaded);
}

void BarbellBarSkinSwitcher::SetSkin(SkinRarity rarity, int32_t index) {
    ShowSkinModel(GetTransform(), rarity, index);
}

void BarbellBarSkinSwitcher::OnTriggerEvent(GameEventType eventType) {
    if (eventType == GameEventType::BarbellSkinChanged) {
        LoadSkin();
    }
}

void BarbellBarSkinSwitcher::ShowSkinModel(const engine::Transform& models, SkinRarity rarity,
                                           int32_t index) {
    const int wantedRarity = static_cast<int>(rarity);
    for (int r = 0; r < models.ChildCount(); ++r) {
        const engine::Transform& group = models.GetChild(r);
        for (int i = 0; i < group.ChildCount(); ++i) {
            // With rarity 1 and index 2 only grandchild [1][2] passes both tests. The groups' own
            // active flags are not touched.
            group.GetChild(i).GetSceneObject().SetActive(r == wantedRarity && i == index);
        }
    }
}

SkinRarity BarbellBarSkinSwitcher::SavedRarity() {
    return CurrentSaveData().CurrentBarbellSkinRarity;
}

int32_t BarbellBarSkinSwitcher::SavedIndex() {
    return CurrentSaveData().CurrentBarbellSkinIndex;
}

}  // namespace game
