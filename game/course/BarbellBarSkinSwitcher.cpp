#include "game/course/BarbellBarSkinSwitcher.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveData.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinModels.h"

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
    // The plates fall back alike; one line for the whole barbell is enough.
    if (!ShowSavedSkinModel(GetTransform())) {
        engine::Log::Warning("BarbellBarSkinSwitcher: no model for barbell skin {} {}, showing the first one",
                             static_cast<int>(SavedRarity()), SavedIndex());
    }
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

bool BarbellBarSkinSwitcher::ShowSavedSkinModel(const engine::Transform& models) {
    return ShowSkinModelOrFirst(models, SavedRarity(), SavedIndex());
}

SkinRarity BarbellBarSkinSwitcher::SavedRarity() {
    return CurrentSaveData().CurrentBarbellSkinRarity;
}

int32_t BarbellBarSkinSwitcher::SavedIndex() {
    return CurrentSaveData().CurrentBarbellSkinIndex;
}

}  // namespace game
