#include "game/course/CoinChestPiece.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "game/course/CoinChest.h"
#include "game/course/CoinSpawner.h"
#include "game/course/CoinSpawnerTemplate.h"
#include "game/frame/LayerNo.h"

namespace game {
namespace {

constexpr engine::Vec3 BodySize{1.2f, 0.6f, 0.8f};
constexpr float LidThickness = 0.22f;
// The trigger volume spans the whole track from a chest standing at either edge.
constexpr float ReachWidth = 12.0f;
constexpr float ReachHeight = 3.0f;

std::shared_ptr<engine::Material> Paint(const char* name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

void AddBlock(engine::SceneObject& parent, const char* name, const engine::Vec3& center,
              const engine::Vec3& size, const std::shared_ptr<engine::Material>& material) {
    static const std::shared_ptr<engine::Mesh> box = engine::primitives::Box();
    engine::SceneObject& block = parent.CreateChild(name);
    block.GetTransform().SetLocalPosition(center);
    block.GetTransform().SetLocalScale(size);
    block.AddComponent<engine::MeshRenderer>(box, engine::Renderer::MaterialList{material});
}

}  // namespace

LevelPiece CoinChestPiece() {
    return LevelPiece(
        "CoinChest",
        {PieceField::Optional("spawnCount", int32_t{10}, {1.0f, 50.0f}),
         PieceField::Optional("fragmentCount", int32_t{8}, {0.0f, 30.0f}),
         PieceField::Optional("openDistance", 12.0f, {1.0f, 50.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const std::shared_ptr<engine::Material> wood =
                Paint("ChestWood", engine::Color::FromBytes(150, 84, 40));
            static const std::shared_ptr<engine::Material> lidWood =
                Paint("ChestLid", engine::Color::FromBytes(176, 100, 48));
            static const std::shared_ptr<engine::Material> gold =
                Paint("ChestGold", engine::Color::FromBytes(255, 200, 50));
            root.SetLayer(LayerNo::COIN);
            const float reach = fields.GetFloat("openDistance");
            auto& volume =
                root.AddComponent<engine::BoxCollider>(engine::Vec3{ReachWidth, ReachHeight, reach});
            volume.SetCenter({0.0f, ReachHeight * 0.5f, -reach * 0.5f});
            volume.SetTrigger(true);

            AddBlock(root, "Body", {0.0f, BodySize.y * 0.5f, 0.0f}, BodySize, wood);
            for (const float x : {-0.38f, 0.38f}) {
                AddBlock(root, "Band", {x, BodySize.y * 0.5f, 0.0f},
                         {0.12f, BodySize.y + 0.02f, BodySize.z + 0.02f}, gold);
            }
            // Hinged at the back: opening turns its front edge up and over.
            engine::SceneObject& lid = root.CreateChild("Lid");
            lid.GetTransform().SetLocalPosition({0.0f, BodySize.y, BodySize.z * 0.5f});
            AddBlock(lid, "Top", {0.0f, LidThickness * 0.5f, -BodySize.z * 0.5f},
                     {BodySize.x + 0.04f, LidThickness, BodySize.z + 0.04f}, lidWood);
            for (const float x : {-0.38f, 0.38f}) {
                AddBlock(lid, "Band", {x, LidThickness * 0.5f, -BodySize.z * 0.5f},
                         {0.12f, LidThickness + 0.02f, BodySize.z + 0.06f}, gold);
            }
            AddBlock(lid, "Lock", {0.0f, 0.0f, -BodySize.z - 0.03f}, {0.18f, 0.22f, 0.08f}, gold);

            engine::SceneObject& spawnerObject = root.CreateChild("CoinSpawner");
            CoinSpawnerTemplate().Build(spawnerObject);
            root.AddComponent<CoinChest>(CoinChest::Fields{spawnerObject.GetComponent<CoinSpawner>(),
                                                           &lid.GetTransform(), fields.GetInt("spawnCount"),
                                                           fields.GetInt("fragmentCount")});
        });
}

}  // namespace game
