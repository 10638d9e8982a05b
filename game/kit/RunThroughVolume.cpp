#include "game/kit/RunThroughVolume.h"

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace game::kit {
namespace {

constexpr float Height = 10.0f;
constexpr float Drop = 2.0f;
constexpr float Depth = 0.5f;

}  // namespace

void AddRunThroughVolume(engine::SceneObject& root, float width) {
    root.SetLayer(LayerNo::IGNORE_RAYCAST);
    auto& trigger = root.AddComponent<engine::BoxCollider>(engine::Vec3{width, Height, Depth});
    trigger.SetCenter({0.0f, Height * 0.5f - Drop, 0.0f});
    trigger.SetTrigger(true);
}

}  // namespace game::kit
