#include "game/course/BiomeGenerator.h"

#include <fmt/format.h>

#include <cstddef>
#include <string_view>

#include "engine/platform/Logger.h"
#include "engine/render/Material.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/BehaviourExtensions.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"

namespace game {
namespace {

// Linear search of the name table; a value missing from it gives "?" so that the log line still
// has text.
std::string_view NameOf(Biome biome) {
    for (const auto& entry : BIOME_NAMES) {
        if (entry.value == biome) {
            return entry.name;
        }
    }
    return "?";
}

engine::RenderSettings::SkyGradient SkyOf(const BiomeInfo& info) {
    return {info.SkyColor(), info.SkyEquatorColor(), info.SkyGroundColor()};
}

}  // namespace

const BiomeSetting* BiomeGenerator::Setting() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Biome() : nullptr;
}

void BiomeGenerator::Awake() {
    InGameEvents::Subscribe(this);
    if (const BiomeSetting* setting = Setting()) {
        // Stands in until StageLoaded picks the level's own biome; without a setting _currentBiome
        // stays empty, and the sky and fog calls below do nothing.
        _currentBiome = setting->GetInfo(Biome::RoofBuildings);
    }
    SetCurrentBiomeFog();
    SetCurrentBiomeSky(0.0f);
    SetCurrentBiomeBackground();
}

void BiomeGenerator::OnDestroy() {
    InGameEvents::Dispose(this);
}

void BiomeGenerator::OnTriggerEvent(GameEventType eventType) {
    switch (eventType) {
        case GameEventType::StageLoaded:
            // The scenery follows the sky: a level under the island sky stands among the islands.
            LoadCurrentBiomeInfo();
            SetCurrentBiomeFog();
            SetCurrentBiomeSky(0.0f);
            SetCurrentBiomeBackground();
            break;
        case GameEventType::FightEnemiesPhaseStarted:
            GetSceneObject().SetActive(false);
            SetBoostSky(FightSkyDuration);
            break;
        case GameEventType::FightEnemiesPhaseEnded:
            GetSceneObject().SetActive(true);
            SetCurrentBiomeSky(FightSkyDuration);
            break;
        case GameEventType::FightEnemiesGamePassedFinishLine:
            SetCurrentBiomeSky(FightSkyDuration);
            break;
        case GameEventType::FightEnemiesGameReachMaxReward:
            BehaviourExtensions::ExecWithDelay(*this, EndGameSkyDelay,
                                               [this] { SetEndGameSky(FightSkyDuration); });
            break;
        default:
            break;
    }
}

void BiomeGenerator::LoadCurrentBiomeInfo() {
    const BiomeSetting* setting = Setting();
    if (!setting) {
        return;
    }
    const SaveDataManager* saves = SaveDataManager::Instance();
    Biome chosen = Biome::RoofBuildings;
    if (BuildSettings::UseFixedBiome()) {
        chosen = BuildSettings::FixedBiome();
    } else if (saves && saves->Data().CurrentLevelName.find("Bonus") != std::string::npos) {
        chosen = Biome::Bonus;
    } else {
        // Normal levels travel through the biome order as the player clears them.
        const int32_t clearCount = saves ? saves->Data().ClearCount : 0;
        chosen = setting->GetOrderedBiome(clearCount);
        engine::Logger::Info(fmt::format("BiomeGenerator: the biome order gives {} at clear count {}",
                                         NameOf(chosen), clearCount));
    }
    _currentBiome = setting->GetInfo(chosen);
}

void BiomeGenerator::SetCurrentBiomeSky(float duration) {
    if (_currentBiome) {
        TweenSky(SkyOf(*_currentBiome), duration);
    }
}

void BiomeGenerator::SetBoostSky(float duration) {
    if (const BiomeSetting* setting = Setting()) {
        TweenSky({setting->SkyColorBoost(), setting->SkyEquatorColorBoost(), setting->SkyGroundColorBoost()},
                 duration);
    }
}

void BiomeGenerator::SetEndGameSky(float duration) {
    if (const BiomeSetting* setting = Setting()) {
        TweenSky(
            {setting->SkyColorEndGame(), setting->SkyEquatorColorEndGame(), setting->SkyGroundColorEndGame()},
            duration);
    }
}

void BiomeGenerator::SetCurrentBiomeFog() {
    if (_currentBiome) {
        engine::RenderSettings::Active().SetFogColor(_currentBiome->FogColor());
    }
}

void BiomeGenerator::SetCurrentBiomeBackground() {
    // Without a biome setting the rooftops stand in, rather than every scenery at once.
    const auto shown = static_cast<int32_t>(_currentBiome ? _currentBiome->Biome() : Biome::RoofBuildings);
    int32_t index = 0;
    for (engine::Transform* child : GetTransform().Children()) {
        // The biome's number is compared with the child's position, so with Island2 (2) the third
        // child is on and the others off. A number past the last child hides them all.
        child->GetSceneObject().SetActive(index == shown);
        ++index;
    }
}

void BiomeGenerator::TweenSky(const engine::RenderSettings::SkyGradient& target, float duration) {
    for (engine::Tween& tween : _skyTweens) {
        tween.Kill();
    }
    const std::shared_ptr<engine::Material>& sky = engine::RenderSettings::Active().SkyMaterial();
    if (!sky) {
        return;
    }
    const std::string_view properties[] = {engine::RenderSettings::SkyColorProperty,
                                           engine::RenderSettings::EquatorColorProperty,
                                           engine::RenderSettings::GroundColorProperty};
    const engine::Color colors[] = {target.top, target.horizon, target.bottom};
    if (!(duration > 0.0f)) {
        for (size_t i = 0; i < _skyTweens.size(); ++i) {
            sky->SetColor(properties[i], colors[i]);
        }
        return;
    }
    engine::TweenManager& tweens = GetRuntime().Tweens();
    for (size_t i = 0; i < _skyTweens.size(); ++i) {
        _skyTweens[i] = tweens.MaterialColor(sky, colors[i], duration, properties[i])
                            .SetEase(engine::Ease::Linear)
                            .SetTarget(GetSceneObject());
    }
}

}  // namespace game
