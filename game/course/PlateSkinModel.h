// The plate model of the chosen barbell skin, on the object that holds it: a plate on the bar, one
// flying off it, or one lying in a pile on the course, so that a pile shows exactly the plates it
// puts on the bar. A level holds hundreds of plates, so unlike the bar a holder carries only the
// model it wears (the bar's layout with one slot filled), and a change of skin builds the new model
// in place of the old.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/scene/Behaviour.h"
#include "game/frame/IEventSubscribable.h"
#include "game/frame/SkinRarity.h"

namespace game {

class PlateSkinModel : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // The saved barbell skin, or the first common one when the catalogue lacks it.
    void LoadSkin();
    // The given skin (the skin preview).
    void SetSkin(SkinRarity rarity, int32_t index);

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Builds the model of the skin unless it is worn already; false, wearing nothing, when the
    // catalogue has no such skin.
    bool Wear(SkinRarity rarity, int32_t index);
    void TakeOffModel();

    std::optional<std::pair<SkinRarity, int32_t>> _worn;
};

}  // namespace game
