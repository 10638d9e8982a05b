#include "game/kit/BlobShadow.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/MaterialExtensions.h"

namespace game {
namespace {

// Just above the ground, so that the disc never flickers through the track it lies on.
constexpr float GroundLift = 0.02f;
constexpr float DiscThickness = 0.005f;
constexpr int DiscSegments = 16;

// A unit disc that AddBlobShadow scales to each owner's size.
const std::shared_ptr<engine::Mesh>& DiscMesh() {
    static const std::shared_ptr<engine::Mesh> mesh =
        engine::primitives::Cylinder(0.5f, DiscThickness, DiscSegments);
    return mesh;
}

const std::shared_ptr<engine::Material>& ShadowMaterial() {
    static const std::shared_ptr<engine::Material> material = [] {
        auto look = engine::Material::Create("BlobShadow", "Standard");
        look->SetMainColor(engine::Color{0.05f, 0.05f, 0.1f, 0.35f});
        MaterialExtensions::ChangeRenderMode(*look, MaterialExtensions::RenderMode::Fade);
        return look;
    }();
    return material;
}

}  // namespace

void BlobShadow::FollowOwner() {
    engine::Transform& transform = GetTransform();
    const engine::Transform* owner = transform.Parent();
    if (!owner) {
        return;
    }
    const engine::Vec3 pivot = owner->Position();
    transform.SetPositionAndRotation({pivot.x, pivot.y - _heightAboveGround + GroundLift, pivot.z},
                                     engine::IdentityRotation);
}

engine::SceneObject& AddBlobShadow(engine::SceneObject& owner, float radius, float heightAboveGround) {
    engine::SceneObject& shadow = owner.CreateChild("BlobShadow");
    // Seen by whichever camera films its owner.
    shadow.SetLayer(owner.Layer());
    shadow.GetTransform().SetLocalScale({radius * 2.0f, 1.0f, radius * 2.0f});
    shadow.AddComponent<engine::MeshRenderer>(DiscMesh(), engine::Renderer::MaterialList{ShadowMaterial()});
    shadow.AddComponent<BlobShadow>(heightAboveGround).FollowOwner();
    return shadow;
}

}  // namespace game
