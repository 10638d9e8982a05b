// The debug menu's tuning record: which interface elements show, the sky, fog and character
// colours, and the playing camera. A plain value kept by name in the preset store. A new record
// is all off and zero, which is what the menu clears before the views write the scene's values.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

namespace game {

class SaveRecordReader;

struct DebugSettings {
    bool ShowAllUI = false;
    bool ShowSettingsButton = false;
    bool ShowCoin = false;
    bool ShowCurrentLevel = false;
    bool ShowUpgrades = false;
    bool ShowSkinShop = false;
    bool ShowNavigation = false;
    bool ShowOnboarding = false;
    bool ShowStackPoint = false;
    bool ShowPraise = false;
    bool ShowCoinPick = false;
    bool ShowFightOpeningText = false;
    bool ShowFightCombo = false;
    bool ShowEndGameMultiplier = false;
    bool ShowFailUI = false;
    bool ShowEndUI = false;
    engine::Color SkyBoxTopColor = engine::Color::Clear();
    engine::Color SkyBoxEquatorColor = engine::Color::Clear();
    engine::Color SkyBoxBottomColor = engine::Color::Clear();
    bool EnableFog = false;
    engine::Color FogColor = engine::Color::Clear();
    engine::Color CharBodyColor = engine::Color::Clear();
    engine::Color CharHairColor = engine::Color::Clear();
    engine::Color CharShirtColor = engine::Color::Clear();
    engine::Color CharPantsColor = engine::Color::Clear();
    engine::Color CharShoesColor = engine::Color::Clear();
    bool ShowEnv = false;
    bool EnableCamShake = false;
    float PlayingCamRotX = 0.0f;
    float PlayingCamRotY = 0.0f;
    float PlayingCamDampingX = 0.0f;
    float PlayingCamDampingY = 0.0f;
    float PlayingCamDampingZ = 0.0f;
    float PlayingCamFOV = 0.0f;

    bool operator==(const DebugSettings&) const = default;

    // Every field by name: flags as booleans, colours as [r, g, b, a], the camera as numbers.
    nlohmann::json ToJson() const;
    // Never fails: a field that is missing, of the wrong type or out of range keeps its new-record
    // value with a warning, and the rest is kept.
    static DebugSettings FromJson(SaveRecordReader& reader);
};

}  // namespace game
