#include "game/templates/CharacterSkinModels.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Logger.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/frame/GameSetting.h"
#include "game/templates/BarbellTemplate.h"
#include "game/ui/menus/SkinRarity.h"
#include "game/ui/menus/SkinSetting.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec3;

struct CharacterLook {
    SkinRarity rarity;
    // Counts within the rarity and becomes the end of the model's name. The pair of rarity and
    // index must be unique, because Library keeps the first look of a name and drops a later one.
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

// Indexed by the value of SkinRarity, here and in the list below, so both must keep that enum's
// order. The names are also part of the model names, so changing one breaks the match with the
// catalogue.
constexpr std::array<const char*, 3> RarityNames{"Common", "Rare", "Epic"};
constexpr std::array<const char*, 3> CatalogueLists{"charSkinsCommon", "charSkinsRare", "charSkinsEpic"};

// The body, with the feet at the origin: legs up to the hips, a trunk up to the shoulders, the
// head on top, and both arms raised so that the hands meet the bar over the head.
constexpr float HipHeight = 0.9f;
constexpr float LegSpread = 0.12f;
constexpr float LegLength = 0.9f;
constexpr Vec3 TorsoSize{0.56f, 0.62f, 0.32f};
constexpr float NeckHeight = 1.54f;
constexpr float HeadRadius = 0.17f;
constexpr float ShoulderHeight = 1.48f;
constexpr float ShoulderSpread = 0.3f;
constexpr float ArmLength = 0.56f;
// Turns an arm hanging down into one raised up and out.
constexpr float ArmRaiseDegrees = 160.0f;
// Where the hands hold the bar's centre.
constexpr float BarHeight = 2.02f;
// At full weight the muscle shape moves each part's surface this far out.
constexpr float TorsoMuscle = 0.12f;
constexpr float LimbMuscle = 0.07f;
constexpr float HeadMuscle = 0.02f;

std::string SuffixOf(const CharacterLook& look) {
    return fmt::format("{}_{}", RarityNames[static_cast<size_t>(look.rarity)], look.index);
}

// A rare look with index 1 becomes "CharacterSkin_Rare_1".
std::string OwnModelName(const CharacterLook& look) {
    return "CharacterSkin_" + SuffixOf(look);
}

std::shared_ptr<engine::Material> Flat(const std::string& name, const Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

// Made once per look and shared by every character that wears it.
struct LookMaterials {
    std::shared_ptr<engine::Material> skin;
    std::shared_ptr<engine::Material> top;
    std::shared_ptr<engine::Material> pants;
    std::shared_ptr<engine::Material> shoes;
    std::shared_ptr<engine::Material> band;
};

// One material shared by all bodies: changing its colour changes every raging character.
const std::shared_ptr<engine::Material>& RageMaterial() {
    static const std::shared_ptr<engine::Material> rage = Flat("RageBody", {0.92f, 0.2f, 0.12f});
    return rage;
}

struct Meshes {
    std::shared_ptr<engine::Mesh> torso = engine::primitives::Torso(TorsoSize, TorsoMuscle);
    std::shared_ptr<engine::Mesh> head = engine::primitives::Head(HeadRadius, HeadMuscle);
    std::shared_ptr<engine::Mesh> arm = engine::primitives::Limb(ArmLength, 0.085f, 0.065f, LimbMuscle);
    std::shared_ptr<engine::Mesh> leg = engine::primitives::Limb(LegLength, 0.11f, 0.075f, LimbMuscle);
    std::shared_ptr<engine::Mesh> hand = engine::primitives::Sphere(0.075f, 8, 6);
    std::shared_ptr<engine::Mesh> shoe = engine::primitives::Box({0.15f, 0.09f, 0.28f});
    std::shared_ptr<engine::Mesh> bandRing = engine::primitives::Cylinder(HeadRadius * 1.06f, 0.06f, 12);
    std::shared_ptr<engine::Mesh> bandTail = engine::primitives::Limb(0.09f, 0.022f, 0.008f, 0.0f);
};

const Meshes& SharedMeshes() {
    static const Meshes meshes;
    return meshes;
}

engine::SceneObject& Part(engine::SceneObject& parent, const char* name, const Vec3& position,
                          const Vec3& degrees = Vec3{0.0f}) {
    engine::SceneObject& part = parent.CreateChild(name);
    part.GetTransform().SetLocalPosition(position);
    part.GetTransform().SetLocalEulerAngles(degrees);
    return part;
}

engine::Ref<engine::SkinnedMeshRenderer> Swelling(engine::SceneObject& part,
                                                  const std::shared_ptr<engine::Mesh>& mesh,
                                                  const std::shared_ptr<engine::Material>& material) {
    return &part.AddComponent<engine::SkinnedMeshRenderer>(mesh, engine::Renderer::MaterialList{material});
}

void Solid(engine::SceneObject& part, const std::shared_ptr<engine::Mesh>& mesh,
           const std::shared_ptr<engine::Material>& material) {
    part.AddComponent<engine::MeshRenderer>(mesh, engine::Renderer::MaterialList{material});
}

void BuildBody(engine::SceneObject& model, const LookMaterials& materials) {
    const Meshes& meshes = SharedMeshes();
    CharacterMuscleModifier::Fields muscles;

    for (const float side : {-1.0f, 1.0f}) {
        engine::SceneObject& leg =
            Part(model, side < 0.0f ? "LeftLeg" : "RightLeg", {side * LegSpread, HipHeight, 0.0f});
        muscles.deformableMeshes.push_back(Swelling(leg, meshes.leg, materials.pants));
        Solid(Part(leg, "Shoe", {0.0f, -LegLength + 0.045f, 0.04f}), meshes.shoe, materials.shoes);
    }

    engine::SceneObject& torso = Part(model, "Torso", {0.0f, HipHeight - 0.02f, 0.0f});
    muscles.bodyMesh = Swelling(torso, meshes.torso, materials.top);
    muscles.deformableMeshes.push_back(muscles.bodyMesh);

    engine::SceneObject& head = Part(model, "Head", {0.0f, NeckHeight, 0.0f});
    muscles.deformableMeshes.push_back(Swelling(head, meshes.head, materials.skin));
    if (materials.band) {
        Solid(Part(head, "HeadBandRing", {0.0f, HeadRadius * 1.2f, 0.0f}), meshes.bandRing, materials.band);
        // The knot at the back of the head; its tails are what grows with the muscles.
        engine::SceneObject& band = Part(head, "HeadBand", {0.0f, HeadRadius * 1.2f, -HeadRadius});
        Solid(Part(band, "TailLeft", {-0.03f, 0.0f, 0.0f}, {50.0f, 0.0f, -15.0f}), meshes.bandTail,
              materials.band);
        Solid(Part(band, "TailRight", {0.03f, 0.0f, 0.0f}, {50.0f, 0.0f, 15.0f}), meshes.bandTail,
              materials.band);
        muscles.bandModel = &band.GetTransform();
    }

    engine::SceneObject* rightHand = nullptr;
    for (const float side : {-1.0f, 1.0f}) {
        engine::SceneObject& arm =
            Part(model, side < 0.0f ? "LeftArm" : "RightArm", {side * ShoulderSpread, ShoulderHeight, 0.0f},
                 {0.0f, 0.0f, side * ArmRaiseDegrees});
        muscles.deformableMeshes.push_back(Swelling(arm, meshes.arm, materials.skin));
        engine::SceneObject& hand =
            Part(arm, side < 0.0f ? "LeftHand" : "RightHand", {0.0f, -ArmLength, 0.0f});
        Solid(hand, meshes.hand, materials.skin);
        if (side > 0.0f) {
            rightHand = &hand;
        }
    }

    // The bar lies level across the body with its centre over the head, whatever the arm's angle.
    engine::SceneObject& barbell =
        model.GetRuntime().Instantiate(BarbellTemplate(), &rightHand->GetTransform());
    const engine::Transform& frame = model.GetTransform();
    barbell.GetTransform().SetPositionAndRotation(frame.TransformPoint({0.0f, BarHeight, 0.0f}),
                                                  frame.Rotation());

    muscles.rageBodyMat = RageMaterial();
    model.AddComponent<CharacterMuscleModifier>(std::move(muscles));
}

struct Library {
    std::map<std::string, LookMaterials, std::less<>> looks;

    Library() {
        for (const CharacterLook& look : Looks) {
            const std::string suffix = SuffixOf(look);
            looks.emplace(
                OwnModelName(look),
                LookMaterials{Flat("Skin_" + suffix, look.skin), Flat("Top_" + suffix, look.top),
                              Flat("Pants_" + suffix, look.pants), Flat("Shoes_" + suffix, look.shoes),
                              look.band ? Flat("Band_" + suffix, *look.band) : nullptr});
        }
    }
};

// Built on the first call and kept until the program ends, so references and iterators into it may
// be held.
const Library& Materials() {
    static const Library library;
    return library;
}

// The catalogue's model names for one rarity; the game's own when no catalogue is loaded.
std::vector<std::string> ModelNames(SkinRarity rarity) {
    std::vector<std::string> names;
    const GameSetting* settings = GameSetting::Instance();
    // Either the settings or the skin catalogue in them may be absent, and both cases lead to the
    // game's own looks. A catalogue that is loaded but lists nothing for this rarity is taken at
    // its word and gives no names.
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

// `index` is the position in the catalogue's list, not the number in the model name: the second
// rare entry is reported as $.charSkinsRare[1].modelTemplate.
void ReportUnknown(SkinRarity rarity, size_t index, const std::string& name) {
    engine::Logger::Error(fmt::format(
        "SkinSetting.json: $.{}[{}].modelTemplate: no character model is named \"{}\"; it wears \"{}\"",
        CatalogueLists[static_cast<size_t>(rarity)], index, name, OwnModelName(Looks.front())));
}

}  // namespace

bool HasCharacterSkinModel(std::string_view name) {
    return Materials().looks.contains(name);
}

void BuildCharacterSkinModels(engine::SceneObject& charModels) {
    const Library& library = Materials();
    for (size_t r = 0; r < RarityNames.size(); ++r) {
        const auto rarity = static_cast<SkinRarity>(r);
        // Made even when the rarity has no models, so a group's position still equals its
        // SkinRarity value.
        engine::SceneObject& group = charModels.CreateChild(RarityNames[r]);
        const std::vector<std::string> names = ModelNames(rarity);
        for (size_t i = 0; i < names.size(); ++i) {
            // Keeps the catalogue's name even when no look has it; only the body is borrowed.
            engine::SceneObject& model = group.CreateChild(names[i]);
            // If the common list is empty, no model starts active.
            model.SetActive(r == 0 && i == 0);
            auto found = library.looks.find(names[i]);
            if (found == library.looks.end()) {
                ReportUnknown(rarity, i, names[i]);
                // This lookup cannot fail, since Library is filled from the same Looks. Names from
                // ModelNames' own list are found at once, so this branch is reached only with a
                // catalogue.
                found = library.looks.find(OwnModelName(Looks.front()));
            }
            BuildBody(model, found->second);
        }
    }
}

}  // namespace game
