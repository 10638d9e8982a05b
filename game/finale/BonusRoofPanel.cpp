/*
 * Tints the enter effects once on waking and plays them at each ActivatePanel call.
 */
#include "game/finale/BonusRoofPanel.h"

namespace game {

BonusRoofPanel::BonusRoofPanel(Fields fields)
    : _coinMultiplier(fields.coinMultiplier),
      _isLastPanel(fields.isLastPanel),
      _panelMaterial(std::move(fields.panelMaterial)),
      _enterEffects(std::move(fields.enterEffects)) {}

void BonusRoofPanel::Awake() {
    // Without a material the effects keep their own start colour and can still be played.
    if (!_panelMaterial) {
        return;
    }
    for (const engine::Ref<engine::ParticleEffect>& effect : _enterEffects) {
        if (effect) {
            // The settings are read, changed and written back whole, so the other values survive.
            engine::ParticleEffect::Settings settings = effect->GetSettings();
            settings.startColor = _panelMaterial->MainColor();
            effect->SetSettings(settings);
        }
    }
}

void BonusRoofPanel::ActivatePanel() {
    for (const engine::Ref<engine::ParticleEffect>& effect : _enterEffects) {
        if (effect) {
            effect->Play();
        }
    }
}

}  // namespace game
