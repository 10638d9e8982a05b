// Gives a level its surroundings: picks the biome when the level is in place, colours the sky and
// the fog with it, shows its background scenery, and recolours the sky for the fight phase and for
// the end run after a maximum reward. Its object has one scenery child per Biome, in the order of
// their numbers.
#pragma once

#include <array>
#include <optional>

#include "engine/render/RenderSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "game/frame/BiomeInfo.h"
#include "game/frame/BiomeSetting.h"
#include "game/frame/IEventSubscribable.h"

namespace game {

class BiomeGenerator : public engine::Behaviour, public IEventSubscribable<GameEventType> {
public:
    // How long the sky takes to turn when the fight phase begins or ends, and the wait after a
    // maximum reward before the end-game sky comes.
    static constexpr float FightSkyDuration = 0.5f;
    static constexpr float EndGameSkyDelay = 2.0f;

    // Empty while there is no biome setting to take it from.
    const std::optional<BiomeInfo>& CurrentBiome() const { return _currentBiome; }

    // The fixed biome of the build settings when that is switched on, else Bonus for a level whose
    // name contains "Bonus", else the biome order's entry for the number of cleared levels.
    void LoadCurrentBiomeInfo();
    // Each turns the sky gradient to its colours over `duration` seconds, the three colours
    // together; 0 (or less) applies them at once. A newer call takes over from a turn under way.
    void SetCurrentBiomeSky(float duration);
    void SetBoostSky(float duration);
    void SetEndGameSky(float duration);
    void SetCurrentBiomeFog();
    // Shows the child whose index is the current biome's number (RoofBuildings while there is no
    // current biome) and hides the others.
    void SetCurrentBiomeBackground();

    void OnTriggerEvent(GameEventType eventType) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static const BiomeSetting* Setting();
    void TweenSky(const engine::RenderSettings::SkyGradient& target, float duration);

    std::optional<BiomeInfo> _currentBiome;
    // Tied to this object, so that a sky turn under way ends with the level and never recolours
    // the sky of the next one.
    std::array<engine::Tween, 3> _skyTweens;
};

}  // namespace game
