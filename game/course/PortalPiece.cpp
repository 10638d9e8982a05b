#include "game/course/PortalPiece.h"

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/course/PlateDiscMesh.h"
#include "game/course/Portal.h"

namespace game {
namespace {

constexpr float RingRadius = 1.5f;
constexpr float RingWidth = 0.22f;
constexpr float RingCentre = RingRadius + 0.1f;

std::shared_ptr<engine::Material> Paint(const char* name, const engine::Color& color) {
    auto material = engine::Material::Create(name, "Standard");
    material->SetMainColor(color);
    return material;
}

}  // namespace

LevelPiece PortalPiece() {
    return LevelPiece("Portal", {}, [](engine::SceneObject& root, const PieceFields&) {
        static const std::shared_ptr<engine::Mesh> ringMesh =
            PlateDiscMesh(RingRadius, RingRadius - RingWidth, 0.25f, 28);
        static const std::shared_ptr<engine::Mesh> gemMesh = engine::primitives::Gem(0.35f, 0.6f, 8);
        static const std::shared_ptr<engine::Material> ringLook =
            Paint("PortalRing", {0.2f, 0.75f, 1.0f, 1.0f});
        static const std::shared_ptr<engine::Material> gemLook =
            Paint("PortalGem", {1.0f, 0.85f, 0.2f, 1.0f});

        engine::SceneObject& ring = root.CreateChild("Ring");
        ring.GetTransform().SetLocalPosition({0.0f, RingCentre, 0.0f});
        // Round shapes stand on Y; the ring faces the runner.
        ring.GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        ring.AddComponent<engine::MeshRenderer>(ringMesh, engine::Renderer::MaterialList{ringLook});

        engine::SceneObject& gem = root.CreateChild("PortalItem");
        gem.GetTransform().SetLocalPosition({0.0f, RingCentre, 0.0f});
        gem.AddComponent<engine::MeshRenderer>(gemMesh, engine::Renderer::MaterialList{gemLook});

        // The volume is the ring's inside, as deep as the ring.
        auto& volume = root.AddComponent<engine::BoxCollider>(
            engine::Vec3{2.0f * (RingRadius - RingWidth), 2.0f * RingCentre, 0.4f});
        volume.SetCenter({0.0f, RingCentre, 0.0f});
        volume.SetTrigger(true);
        root.AddComponent<Portal>(&gem);
    });
}

}  // namespace game
