#include "game/frame/DebugSettings.h"

#include <array>
#include <string_view>

#include "game/frame/SaveRecordReader.h"

namespace game {
namespace {

template <class T>
struct Field {
    std::string_view name;
    T DebugSettings::*member;
};

struct NumberField {
    std::string_view name;
    float DebugSettings::*member;
    // What the camera rig can use; the menu's own sliders stay well inside.
    float min;
    float max;
};

constexpr std::array<Field<bool>, 19> kFlags{{
    {"ShowAllUI", &DebugSettings::ShowAllUI},
    {"ShowSettingsButton", &DebugSettings::ShowSettingsButton},
    {"ShowCoin", &DebugSettings::ShowCoin},
    {"ShowCurrentLevel", &DebugSettings::ShowCurrentLevel},
    {"ShowUpgrades", &DebugSettings::ShowUpgrades},
    {"ShowSkinShop", &DebugSettings::ShowSkinShop},
    {"ShowNavigation", &DebugSettings::ShowNavigation},
    {"ShowOnboarding", &DebugSettings::ShowOnboarding},
    {"ShowStackPoint", &DebugSettings::ShowStackPoint},
    {"ShowPraise", &DebugSettings::ShowPraise},
    {"ShowCoinPick", &DebugSettings::ShowCoinPick},
    {"ShowFightOpeningText", &DebugSettings::ShowFightOpeningText},
    {"ShowFightCombo", &DebugSettings::ShowFightCombo},
    {"ShowEndGameMultiplier", &DebugSettings::ShowEndGameMultiplier},
    {"ShowFailUI", &DebugSettings::ShowFailUI},
    {"ShowEndUI", &DebugSettings::ShowEndUI},
    {"EnableFog", &DebugSettings::EnableFog},
    {"ShowEnv", &DebugSettings::ShowEnv},
    {"EnableCamShake", &DebugSettings::EnableCamShake},
}};

constexpr std::array<Field<engine::Color>, 9> kColors{{
    {"SkyBoxTopColor", &DebugSettings::SkyBoxTopColor},
    {"SkyBoxEquatorColor", &DebugSettings::SkyBoxEquatorColor},
    {"SkyBoxBottomColor", &DebugSettings::SkyBoxBottomColor},
    {"FogColor", &DebugSettings::FogColor},
    {"CharBodyColor", &DebugSettings::CharBodyColor},
    {"CharHairColor", &DebugSettings::CharHairColor},
    {"CharShirtColor", &DebugSettings::CharShirtColor},
    {"CharPantsColor", &DebugSettings::CharPantsColor},
    {"CharShoesColor", &DebugSettings::CharShoesColor},
}};

constexpr std::array<NumberField, 6> kNumbers{{
    {"PlayingCamRotX", &DebugSettings::PlayingCamRotX, -360.0f, 360.0f},
    {"PlayingCamRotY", &DebugSettings::PlayingCamRotY, -360.0f, 360.0f},
    {"PlayingCamDampingX", &DebugSettings::PlayingCamDampingX, 0.0f, 20.0f},
    {"PlayingCamDampingY", &DebugSettings::PlayingCamDampingY, 0.0f, 20.0f},
    {"PlayingCamDampingZ", &DebugSettings::PlayingCamDampingZ, 0.0f, 20.0f},
    // 0 is the cleared record's value, before the views write the scene's own.
    {"PlayingCamFOV", &DebugSettings::PlayingCamFOV, 0.0f, 179.0f},
}};

}  // namespace

nlohmann::json DebugSettings::ToJson() const {
    nlohmann::json fields = nlohmann::json::object();
    for (const auto& [name, member] : kFlags) {
        fields[std::string(name)] = this->*member;
    }
    for (const auto& [name, member] : kColors) {
        const engine::Color& color = this->*member;
        fields[std::string(name)] = {color.r, color.g, color.b, color.a};
    }
    for (const auto& field : kNumbers) {
        fields[std::string(field.name)] = this->*field.member;
    }
    return fields;
}

DebugSettings DebugSettings::FromJson(SaveRecordReader& reader) {
    DebugSettings settings;
    for (const auto& [name, member] : kFlags) {
        settings.*member = reader.Bool(name, settings.*member);
    }
    for (const auto& [name, member] : kColors) {
        settings.*member = reader.Color(name, settings.*member);
    }
    for (const auto& field : kNumbers) {
        settings.*field.member = reader.Float(field.name, settings.*field.member, field.min, field.max);
    }
    reader.Finish();
    return settings;
}

}  // namespace game
