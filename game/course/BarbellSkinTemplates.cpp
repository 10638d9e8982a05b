#include "game/course/BarbellSkinTemplates.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Logger.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Trail.h"
#include "game/course/PlateDiscMesh.h"
#include "game/frame/GameSetting.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinSetting.h"

namespace game {
namespace {

using engine::Color;

enum class PlateShape { Disc, Toothed };

struct SkinLook {
    SkinRarity rarity;
    int index;
    Color bar;
    Color collar;
    Color plate;
    Color trail;
    PlateShape shape;
};

constexpr Color Steel{0.78f, 0.79f, 0.82f};
constexpr Color DarkSteel{0.35f, 0.36f, 0.4f};
constexpr Color Gunmetal{0.3f, 0.3f, 0.33f};
constexpr Color Chrome{0.85f, 0.85f, 0.85f};
constexpr Color Gold{0.95f, 0.74f, 0.24f};
constexpr Color Bronze{0.62f, 0.42f, 0.1f};

constexpr SkinLook Skin(SkinRarity rarity, int index, Color bar, Color collar, Color plate, Color trail,
                        PlateShape shape) {
    return {rarity, index, bar, collar, plate, trail, shape};
}

// The game's barbell skins, in catalogue order within each rarity.
constexpr std::array<SkinLook, 9> Looks{
    Skin(SkinRarity::Common, 0, Steel, DarkSteel, Color{0.16f, 0.16f, 0.18f}, Color{1.0f, 1.0f, 1.0f, 0.8f},
         PlateShape::Disc),
    Skin(SkinRarity::Common, 1, Steel, DarkSteel, Color{0.86f, 0.2f, 0.2f}, Color{1.0f, 0.45f, 0.45f, 0.8f},
         PlateShape::Disc),
    Skin(SkinRarity::Common, 2, Steel, DarkSteel, Color{0.18f, 0.42f, 0.9f}, Color{0.45f, 0.65f, 1.0f, 0.8f},
         PlateShape::Disc),
    Skin(SkinRarity::Common, 3, Gunmetal, Chrome, Color{0.2f, 0.72f, 0.3f}, Color{0.5f, 1.0f, 0.55f, 0.8f},
         PlateShape::Disc),
    Skin(SkinRarity::Common, 4, Steel, DarkSteel, Color{0.96f, 0.8f, 0.18f}, Color{1.0f, 0.9f, 0.45f, 0.8f},
         PlateShape::Disc),
    Skin(SkinRarity::Rare, 0, Gold, Bronze, Color{0.55f, 0.24f, 0.85f}, Color{0.8f, 0.55f, 1.0f, 0.9f},
         PlateShape::Disc),
    Skin(SkinRarity::Rare, 1, Gold, Bronze, Color{0.08f, 0.72f, 0.72f}, Color{0.45f, 1.0f, 1.0f, 0.9f},
         PlateShape::Disc),
    Skin(SkinRarity::Epic, 0, Color{1.0f, 0.38f, 0.78f}, Color{1.0f, 0.95f, 0.95f},
         Color{0.92f, 0.12f, 0.55f}, Color{1.0f, 0.5f, 0.85f}, PlateShape::Toothed),
    Skin(SkinRarity::Epic, 1, Color{0.2f, 0.95f, 1.0f}, Color{0.1f, 0.12f, 0.2f}, Color{0.12f, 0.14f, 0.26f},
         Color{0.3f, 0.95f, 1.0f}, PlateShape::Toothed),
};

constexpr std::array<const char*, 3> RarityNames{"Common", "Rare", "Epic"};

// Long enough for eleven plates on each side; the plate containers sit at +-0.6.
constexpr float BarLength = 4.8f;
constexpr float BarRadius = 0.035f;
constexpr float CollarOffset = 0.51f;
constexpr float PlateRadius = 0.32f;
constexpr float PlateThickness = 0.12f;

std::string SuffixOf(const SkinLook& look) {
    return fmt::format("{}_{}", RarityNames[static_cast<size_t>(look.rarity)], look.index);
}

std::shared_ptr<engine::Material> Flat(const std::string& name, const Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

// Cylinders and plates stand on Y; the bar lies along X.
const engine::Vec3 AlongBar{0.0f, 0.0f, 90.0f};

// Made once per skin and shared by every bar and plate that wears it.
struct SkinMaterials {
    std::shared_ptr<engine::Material> bar;
    std::shared_ptr<engine::Material> collar;
    std::shared_ptr<engine::Material> plate;
};

void BuildBar(engine::SceneObject& model, const SkinLook& look, const SkinMaterials& materials) {
    static const std::shared_ptr<engine::Mesh> barMesh =
        engine::primitives::Cylinder(BarRadius, BarLength, 10);
    static const std::shared_ptr<engine::Mesh> collarMesh = engine::primitives::Cylinder(0.07f, 0.08f, 12);

    engine::SceneObject& bar = model.CreateChild("Bar");
    bar.GetTransform().SetLocalEulerAngles(AlongBar);
    bar.AddComponent<engine::MeshRenderer>(barMesh, engine::Renderer::MaterialList{materials.bar});
    for (const float side : {-1.0f, 1.0f}) {
        engine::SceneObject& collar = model.CreateChild(side < 0.0f ? "CollarLeft" : "CollarRight");
        collar.GetTransform().SetLocalPosition({side * CollarOffset, 0.0f, 0.0f});
        collar.GetTransform().SetLocalEulerAngles(AlongBar);
        collar.AddComponent<engine::MeshRenderer>(collarMesh,
                                                  engine::Renderer::MaterialList{materials.collar});
    }

    auto& trail = model.CreateChild("Trail").AddComponent<engine::Trail>();
    trail.SetTime(0.35f);
    trail.SetWidths(0.4f, 0.0f);
    trail.SetColors(look.trail, look.trail.WithAlpha(0.0f));
    // Shown only while the barbell flies.
    trail.SetEnabled(false);
}

void BuildPlate(engine::SceneObject& model, const SkinLook& look, const SkinMaterials& materials) {
    static const std::shared_ptr<engine::Mesh> discMesh =
        PlateDiscMesh(PlateRadius, 0.05f, PlateThickness, 16);
    static const std::shared_ptr<engine::Mesh> toothedMesh =
        engine::primitives::Gear(PlateRadius + 0.02f, 0.06f, PlateThickness, 12);
    model.AddComponent<engine::MeshRenderer>(look.shape == PlateShape::Disc ? discMesh : toothedMesh,
                                             engine::Renderer::MaterialList{materials.plate});
}

struct Library {
    std::map<std::string, engine::ObjectTemplate, std::less<>> templates;

    Library() {
        for (const SkinLook& look : Looks) {
            const std::string suffix = SuffixOf(look);
            const SkinMaterials materials{Flat("Bar_" + suffix, look.bar),
                                          Flat("Collar_" + suffix, look.collar),
                                          Flat("Plate_" + suffix, look.plate)};
            Add("BarbellSkin_" + suffix,
                [look, materials](engine::SceneObject& model) { BuildBar(model, look, materials); });
            Add("PlateSkin_" + suffix,
                [look, materials](engine::SceneObject& model) { BuildPlate(model, look, materials); });
        }
    }
    void Add(const std::string& name, engine::ObjectTemplate::Builder builder) {
        templates.emplace(name, engine::ObjectTemplate(name, std::move(builder)));
    }
};

const Library& Templates() {
    static const Library library;
    return library;
}

std::string OwnModelName(BarbellSkinPart part, const SkinLook& look) {
    return (part == BarbellSkinPart::Bar ? "BarbellSkin_" : "PlateSkin_") + SuffixOf(look);
}

const SkinSetting* LoadedCatalogue() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Skin() : nullptr;
}

// The catalogue's model names for one rarity; the game's own when no catalogue is loaded.
std::vector<std::string> ModelNames(const SkinSetting* catalogue, BarbellSkinPart part, SkinRarity rarity) {
    std::vector<std::string> names;
    if (catalogue) {
        for (const SkinInfo& skin : catalogue->GetSkins(SkinType::Barbell, rarity)) {
            names.push_back(part == BarbellSkinPart::Bar ? skin.ModelTemplate() : skin.PlateModelTemplate());
        }
        return names;
    }
    for (const SkinLook& look : Looks) {
        if (look.rarity == rarity) {
            names.push_back(OwnModelName(part, look));
        }
    }
    return names;
}

// Every bar and plate builds from the same catalogue, so each fault is told once per loaded catalogue.
void ReportUnknown(const SkinSetting* catalogue, BarbellSkinPart part, SkinRarity rarity, size_t index,
                   const std::string& name) {
    static const SkinSetting* reportedFor = nullptr;
    static std::set<std::string> reported;
    if (catalogue != reportedFor) {
        reportedFor = catalogue;
        reported.clear();
    }
    if (!reported.insert(name).second) {
        return;
    }
    constexpr std::array<const char*, 3> lists{"barbellSkinsCommon", "barbellSkinsRare", "barbellSkinsEpic"};
    engine::Logger::Error(fmt::format("SkinSetting.json: $.{}[{}].{}: no barbell skin model is named \"{}\"",
                                      lists[static_cast<size_t>(rarity)], index,
                                      part == BarbellSkinPart::Bar ? "modelTemplate" : "plateModelTemplate",
                                      name));
}

// One model slot under its rarity's group: the named model, or an empty slot when no model has that
// name. Built hidden.
void BuildSlot(engine::SceneObject& group, const SkinSetting* catalogue, BarbellSkinPart part,
               SkinRarity rarity, size_t index, const std::string& name) {
    engine::SceneObject& model = group.CreateChild(name);
    model.SetActive(false);
    if (const engine::ObjectTemplate* look = FindBarbellSkinTemplate(name)) {
        look->Build(model);
    } else {
        ReportUnknown(catalogue, part, rarity, index, name);
    }
}

}  // namespace

const engine::ObjectTemplate* FindBarbellSkinTemplate(std::string_view name) {
    const auto& templates = Templates().templates;
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

void BuildBarbellSkinModels(engine::SceneObject& root, BarbellSkinPart part) {
    const SkinSetting* catalogue = LoadedCatalogue();
    for (size_t r = 0; r < RarityNames.size(); ++r) {
        const auto rarity = static_cast<SkinRarity>(r);
        engine::SceneObject& group = root.CreateChild(RarityNames[r]);
        const std::vector<std::string> names = ModelNames(catalogue, part, rarity);
        for (size_t i = 0; i < names.size(); ++i) {
            BuildSlot(group, catalogue, part, rarity, i, names[i]);
        }
    }
}

bool BuildBarbellSkinModel(engine::SceneObject& root, BarbellSkinPart part, SkinRarity rarity,
                           int32_t index) {
    const auto r = static_cast<size_t>(rarity);
    if (r >= RarityNames.size() || index < 0) {
        return false;
    }
    const SkinSetting* catalogue = LoadedCatalogue();
    const std::vector<std::string> names = ModelNames(catalogue, part, rarity);
    const auto i = static_cast<size_t>(index);
    if (i >= names.size()) {
        return false;
    }
    engine::SceneObject& group = root.CreateChild(RarityNames[r]);
    BuildSlot(group, catalogue, part, rarity, i, names[i]);
    group.GetTransform().GetChild(0).GetSceneObject().SetActive(true);
    return true;
}

}  // namespace game
