#include "game/character/CharacterSkinModels.h"

#include <fmt/format.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Logger.h"
#include "engine/render/Material.h"
#include "engine/scene/Runtime.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/HumanoidFigure.h"
#include "game/character/RagdollActivator.h"
#include "game/course/BarbellTemplate.h"
#include "game/frame/GameSetting.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinSetting.h"

namespace game {
namespace {

using engine::Color;

struct CharacterLook {
    SkinRarity rarity;
    int index;
    Color skin;
    Color top;
    Color pants;
    Color shoes;
    // Only the rarer looks wear a head band.
    std::optional<Color> band;
};

// The game's character skins, in catalogue order within each rarity.
const std::array<CharacterLook, 6> Looks{{
    {SkinRarity::Common,
     0,
     {0.96f, 0.78f, 0.64f},
     {0.2f, 0.45f, 0.9f},
     {0.3f, 0.3f, 0.34f},
     {0.95f, 0.95f, 0.95f},
     {}},
    {SkinRarity::Common,
     1,
     {0.82f, 0.6f, 0.42f},
     {0.2f, 0.72f, 0.32f},
     {0.12f, 0.12f, 0.14f},
     {0.9f, 0.3f, 0.2f},
     {}},
    {SkinRarity::Common,
     2,
     {0.45f, 0.3f, 0.2f},
     {0.95f, 0.55f, 0.12f},
     {0.15f, 0.2f, 0.4f},
     {0.95f, 0.95f, 0.95f},
     {}},
    {SkinRarity::Rare,
     0,
     {0.96f, 0.78f, 0.64f},
     {0.86f, 0.14f, 0.16f},
     {0.95f, 0.95f, 0.95f},
     {0.86f, 0.14f, 0.16f},
     Color{0.98f, 0.98f, 0.98f}},
    {SkinRarity::Rare,
     1,
     {0.7f, 0.5f, 0.36f},
     {0.5f, 0.22f, 0.8f},
     {0.1f, 0.1f, 0.12f},
     {0.96f, 0.8f, 0.2f},
     Color{0.96f, 0.8f, 0.2f}},
    {SkinRarity::Epic,
     0,
     {0.72f, 0.45f, 0.2f},
     {0.72f, 0.45f, 0.2f},
     {0.62f, 0.38f, 0.16f},
     {0.3f, 0.2f, 0.1f},
     Color{1.0f, 0.86f, 0.3f}},
}};

constexpr std::array<const char*, 3> RarityNames{"Common", "Rare", "Epic"};
constexpr std::array<const char*, 3> CatalogueLists{"charSkinsCommon", "charSkinsRare", "charSkinsEpic"};

std::string SuffixOf(const CharacterLook& look) {
    return fmt::format("{}_{}", RarityNames[static_cast<size_t>(look.rarity)], look.index);
}

std::string OwnModelName(const CharacterLook& look) {
    return "CharacterSkin_" + SuffixOf(look);
}

std::shared_ptr<engine::Material> Flat(const std::string& name, const Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

const std::shared_ptr<engine::Material>& RageMaterial() {
    static const std::shared_ptr<engine::Material> rage = Flat("RageBody", {0.92f, 0.2f, 0.12f});
    return rage;
}

void BuildBody(engine::SceneObject& model, const HumanoidLook& look) {
    HumanoidFigureParts figure = BuildHumanoidFigure(model, look);

    // The bar lies level across the body with its centre over the head, whatever the arm's angle.
    engine::SceneObject& barbell = model.GetRuntime().Instantiate(BarbellTemplate(), figure.rightHand.Get());
    const engine::Transform& frame = model.GetTransform();
    barbell.GetTransform().SetPositionAndRotation(frame.TransformPoint({0.0f, HumanoidHandsHeight, 0.0f}),
                                                  frame.Rotation());

    CharacterMuscleModifier::Fields muscles;
    muscles.deformableMeshes = std::move(figure.swellingMeshes);
    muscles.bodyMesh = figure.torsoMesh;
    muscles.bandModel = figure.headBand;
    muscles.rageBodyMat = RageMaterial();
    model.AddComponent<CharacterMuscleModifier>(std::move(muscles));
    model.AddComponent<RagdollActivator>();
}

struct Library {
    std::map<std::string, HumanoidLook, std::less<>> looks;

    Library() {
        for (const CharacterLook& look : Looks) {
            const std::string suffix = SuffixOf(look);
            looks.emplace(
                OwnModelName(look),
                HumanoidLook{Flat("Skin_" + suffix, look.skin), Flat("Top_" + suffix, look.top),
                             Flat("Pants_" + suffix, look.pants), Flat("Shoes_" + suffix, look.shoes),
                             look.band ? Flat("Band_" + suffix, *look.band) : nullptr});
        }
    }
};

const Library& Materials() {
    static const Library library;
    return library;
}

// The catalogue's model names for one rarity; the game's own when no catalogue is loaded.
std::vector<std::string> ModelNames(SkinRarity rarity) {
    std::vector<std::string> names;
    const GameSetting* settings = GameSetting::Instance();
    if (const SkinSetting* catalogue = settings ? settings->Skin() : nullptr) {
        for (const SkinInfo& skin : catalogue->GetSkins(SkinType::Char, rarity)) {
            names.push_back(skin.ModelTemplate());
        }
        return names;
    }
    for (const CharacterLook& look : Looks) {
        if (look.rarity == rarity) {
            names.push_back(OwnModelName(look));
        }
    }
    return names;
}

void ReportUnknown(SkinRarity rarity, size_t index, const std::string& name) {
    engine::Logger::Error(fmt::format(
        "SkinSetting.json: $.{}[{}].modelTemplate: no character model is named \"{}\"; it wears \"{}\"",
        CatalogueLists[static_cast<size_t>(rarity)], index, name, OwnModelName(Looks.front())));
}

// One child per rarity, one model per catalogue entry, each built by `build` in its look.
void BuildLooks(engine::SceneObject& charModels, bool firstActive,
                const std::function<void(engine::SceneObject&, const HumanoidLook&)>& build) {
    const Library& library = Materials();
    for (size_t r = 0; r < RarityNames.size(); ++r) {
        const auto rarity = static_cast<SkinRarity>(r);
        engine::SceneObject& group = charModels.CreateChild(RarityNames[r]);
        const std::vector<std::string> names = ModelNames(rarity);
        for (size_t i = 0; i < names.size(); ++i) {
            engine::SceneObject& model = group.CreateChild(names[i]);
            model.SetActive(firstActive && r == 0 && i == 0);
            auto found = library.looks.find(names[i]);
            if (found == library.looks.end()) {
                ReportUnknown(rarity, i, names[i]);
                found = library.looks.find(OwnModelName(Looks.front()));
            }
            build(model, found->second);
        }
    }
}

}  // namespace

bool HasCharacterSkinModel(std::string_view name) {
    return Materials().looks.contains(name);
}

void BuildCharacterSkinModels(engine::SceneObject& charModels) {
    BuildLooks(charModels, /*firstActive=*/true, BuildBody);
}

void BuildCharacterSkinFigures(engine::SceneObject& charModels) {
    BuildLooks(charModels, /*firstActive=*/false, [](engine::SceneObject& model, const HumanoidLook& look) {
        BuildHumanoidFigure(model, look, NoRagdoll);
    });
}

}  // namespace game
