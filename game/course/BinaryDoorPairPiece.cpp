#include "game/course/BinaryDoorPairPiece.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Primitives.h"
#include "game/course/BinaryDoor.h"
#include "game/course/BinaryDoorPair.h"
#include "game/course/DoorItemModels.h"
#include "game/course/GenericItem.h"
#include "game/frame/LayerNo.h"
#include "game/frame/MaterialExtensions.h"
#include "game/kit/WorldText.h"

namespace game {
namespace {

// Each door fills its half of the track, so that a runner anywhere on it goes through one of them.
constexpr float DoorWidth = 3.0f;
constexpr float DoorHeight = 3.2f;
constexpr float PostWidth = 0.24f;
constexpr float PostDepth = 0.3f;
constexpr float BeamHeight = 0.4f;
constexpr float PaneThickness = 0.04f;
// The item floats in the upper half of the doorway, above the runner's head as it comes in.
constexpr float ItemHeight = 2.15f;
constexpr float ItemScale = 1.6f;
constexpr float TitleHeight = DoorHeight + BeamHeight + 0.35f;

struct FrameLook {
    engine::Color frame;
    engine::Color pane;
};

std::shared_ptr<engine::Material> Solid(const char* name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

std::shared_ptr<engine::Material> SeeThrough(const char* name, const engine::Color& color) {
    auto material = Solid(name, color);
    MaterialExtensions::ChangeRenderMode(*material, MaterialExtensions::RenderMode::Fade);
    return material;
}

const std::shared_ptr<engine::Mesh>& UnitBox() {
    static const std::shared_ptr<engine::Mesh> box = engine::primitives::Box();
    return box;
}

void Block(engine::SceneObject& parent, const char* name, const engine::Vec3& center,
           const engine::Vec3& size, const std::shared_ptr<engine::Material>& material) {
    engine::SceneObject& block = parent.CreateChild(name);
    block.GetTransform().SetLocalPosition(center);
    block.GetTransform().SetLocalScale(size);
    block.AddComponent<engine::MeshRenderer>(UnitBox(), engine::Renderer::MaterialList{material});
}

// Two posts, a beam and a tinted pane across the doorway.
engine::SceneObject& Frame(engine::SceneObject& door, const char* name,
                           const std::shared_ptr<engine::Material>& frame,
                           const std::shared_ptr<engine::Material>& pane) {
    engine::SceneObject& model = door.CreateChild(name);
    const float postX = (DoorWidth - PostWidth) * 0.5f;
    for (const float x : {-postX, postX}) {
        Block(model, "Post", {x, DoorHeight * 0.5f, 0.0f}, {PostWidth, DoorHeight, PostDepth}, frame);
    }
    Block(model, "Beam", {0.0f, DoorHeight + BeamHeight * 0.5f, 0.0f}, {DoorWidth, BeamHeight, PostDepth},
          frame);
    Block(model, "Pane", {0.0f, DoorHeight * 0.5f, 0.0f},
          {DoorWidth - 2.0f * PostWidth, DoorHeight, PaneThickness}, pane);
    return model;
}

engine::ParticleEffect& Burst(engine::SceneObject& door, const char* name, const engine::Color& color,
                              float gravity) {
    engine::SceneObject& effect = door.CreateChild(name);
    effect.SetLayer(LayerNo::TRANSPARENT_FX);
    effect.GetTransform().SetLocalPosition({0.0f, DoorHeight * 0.5f, 0.0f});
    // Forward turned up: the burst goes up and out of the doorway.
    effect.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});
    engine::ParticleEffect::Settings settings;
    settings.duration = 0.5f;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.startLifetime = {0.6f, 1.1f};
    settings.startSpeed = {3.0f, 6.5f};
    settings.startSize = {0.14f, 0.26f};
    settings.startColor = color;
    settings.endSize = 0.4f;
    settings.gravityModifier = gravity;
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 45}};
    settings.maxParticles = 64;
    settings.shapeRadius = 1.0f;
    settings.coneAngle = 70.0f;
    return effect.AddComponent<engine::ParticleEffect>(settings);
}

BinaryDoor& Door(engine::SceneObject& pair, const char* name, float x) {
    static const FrameLook good{engine::Color::FromBytes(60, 200, 90),
                                engine::Color::FromBytes(90, 230, 120, 80)};
    static const FrameLook bad{engine::Color::FromBytes(225, 60, 50),
                               engine::Color::FromBytes(240, 80, 70, 80)};
    static const FrameLook mystery{engine::Color::FromBytes(140, 80, 220),
                                   engine::Color::FromBytes(160, 110, 240, 80)};
    static const auto goodFrame = Solid("GoodDoorFrame", good.frame);
    static const auto goodPane = SeeThrough("GoodDoorPane", good.pane);
    static const auto badFrame = Solid("BadDoorFrame", bad.frame);
    static const auto badPane = SeeThrough("BadDoorPane", bad.pane);
    static const auto mysteryFrame = Solid("MysteryDoorFrame", mystery.frame);
    static const auto mysteryPane = SeeThrough("MysteryDoorPane", mystery.pane);

    engine::SceneObject& door = pair.CreateChild(name);
    door.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});

    engine::SceneObject& goodModel = Frame(door, "GoodDoorModel", goodFrame, goodPane);
    engine::SceneObject& badModel = Frame(door, "BadDoorModel", badFrame, badPane);
    engine::SceneObject& mysteryModel = Frame(door, "MysteryDoorModel", mysteryFrame, mysteryPane);
    const float markX = DoorWidth * 0.5f - PostWidth - 0.4f;
    for (const float markSide : {-markX, markX}) {
        AddWorldText(mysteryModel, "QuestionMark", {markSide, DoorHeight - 0.55f, -PostDepth * 0.5f}, "?",
                     {.size = {0.7f, 0.8f}, .lineHeight = 0.75f});
    }

    engine::SceneObject& item = door.CreateChild("GenericItem");
    item.GetTransform().SetLocalPosition({0.0f, ItemHeight, -PostDepth * 0.5f});
    item.GetTransform().SetLocalScale(engine::Vec3{ItemScale});
    engine::SceneObject& goodItems = item.CreateChild("GoodItems");
    engine::SceneObject& badItems = item.CreateChild("BadItems");
    BuildDoorItemModels(goodItems, badItems);
    auto& genericItem = item.AddComponent<GenericItem>(&goodItems.GetTransform(), &badItems.GetTransform());

    engine::TextLabel& title = AddWorldText(door, "DoorTitle", {0.0f, TitleHeight, 0.0f}, "",
                                            {.size = {DoorWidth, 0.7f}, .lineHeight = 0.5f});

    engine::SceneObject& trigger = door.CreateChild("Trigger");
    auto& volume = trigger.AddComponent<engine::BoxCollider>(engine::Vec3{DoorWidth, DoorHeight, 0.4f});
    volume.SetCenter({0.0f, DoorHeight * 0.5f, 0.0f});
    volume.SetTrigger(true);

    return door.AddComponent<BinaryDoor>(BinaryDoor::Fields{
        .goodDoorModel = &goodModel,
        .goodEffect = &Burst(door, "GoodEffect", engine::Color::FromBytes(120, 255, 140), 0.9f),
        .badDoorModel = &badModel,
        .badEffect = &Burst(door, "BadEffect", engine::Color::FromBytes(255, 90, 70), 0.4f),
        .mysteryDoorModel = &mysteryModel,
        .trigger = &volume,
        .genericItem = &genericItem,
        .doorTitle = &title,
    });
}

}  // namespace

LevelPiece BinaryDoorPairPiece() {
    return LevelPiece("BinaryDoorPair", {PieceField::Optional("isMystery", false)},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          BinaryDoor& left = Door(root, "LeftDoor", -DoorWidth * 0.5f);
                          BinaryDoor& right = Door(root, "RightDoor", DoorWidth * 0.5f);
                          auto& pair =
                              root.AddComponent<BinaryDoorPair>(fields.GetBool("isMystery"), &left, &right);
                          // Taking either door closes both.
                          for (BinaryDoor* door : {&left, &right}) {
                              door->OnEnter().Add([pair = engine::Ref<BinaryDoorPair>(&pair)] {
                                  if (pair) {
                                      pair->OnEnterDoor();
                                  }
                              });
                          }
                      });
}

}  // namespace game
