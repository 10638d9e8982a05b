// Shows the bar model of the barbell skin the player chose. Its object holds one child per skin
// rarity (Common, Rare, Epic), each with one bar model per catalogue index; exactly the model of the
// chosen skin is active. Follows the choice on BarbellSkinChanged and announces BarbellSkinLoaded.
#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/SkinRarity.h"

namespace game {

class BarbellBarSkinSwitcher : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The saved barbell skin (the first common one, with a warning, when the models lack it), then
    // BarbellSkinLoaded.
    void LoadSkin();
    // The given skin, announcing nothing (the skin preview shows skins the player does not wear).
    void SetSkin(SkinRarity rarity, int32_t index);

    void OnTriggerEvent(GameEventType eventType) override;

    // The saved skin's model, or the first common one when the models lack the saved skin: a bar
    // must never go invisible. Answers false when it fell back.
    static bool ShowSavedSkinModel(const engine::Transform& models);
    // The barbell skin of the save data (a new record's while none is loaded).
    static SkinRarity SavedRarity();
    static int32_t SavedIndex();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
