// One panel of the roof over the end run. The character that passes under it (through its trigger
// volume tagged "BonusRoofTrigger") spends a tenth of its strength here, or, under the last panel
// of the row, wins the maximum reward. Passing plays the panel's enter effects in its own colour.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/Behaviour.h"

namespace game {

class BonusRoofPanel : public engine::Behaviour {
public:
    struct Fields {
        int32_t coinMultiplier = 1;
        bool isLastPanel = false;
        std::shared_ptr<engine::Material> panelMaterial;
        std::vector<engine::Ref<engine::ParticleEffect>> enterEffects;
    };

    explicit BonusRoofPanel(Fields fields);

    int32_t CoinMultiplier() const { return _coinMultiplier; }
    bool IsLastPanel() const { return _isLastPanel; }

    void ActivatePanel();

protected:
    void Awake() override;

private:
    int32_t _coinMultiplier;
    bool _isLastPanel;
    std::shared_ptr<engine::Material> _panelMaterial;
    std::vector<engine::Ref<engine::ParticleEffect>> _enterEffects;
};

}  // namespace game
