#include "game/course/ObstacleCubePiece.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Primitives.h"
#include "game/course/ObstacleCube.h"
#include "game/frame/LayerNo.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

// The top of the block is a lighter slab, so that its height reads from the camera above and behind.
constexpr float CapThickness = 0.12f;

}  // namespace

LevelPiece ObstacleCubePiece() {
    return LevelPiece(
        "ObstacleCube", {PieceField::Optional("size", engine::Vec3{1.2f, 4.0f, 1.2f}, {0.05f, 100.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            static const auto box = engine::primitives::Box();
            static const auto body = SolidMaterial("ObstacleCube", engine::Color::FromBytes(236, 84, 52));
            static const auto cap = SolidMaterial("ObstacleCubeCap", engine::Color::FromBytes(255, 170, 120));
            const engine::Vec3 size = fields.GetVector3("size");
            root.SetLayer(LayerNo::DEFAULT);
            auto& volume = root.AddComponent<engine::BoxCollider>(size);
            volume.SetCenter({0.0f, size.y * 0.5f, 0.0f});
            volume.SetTrigger(true);
            const float capHeight = std::min(CapThickness, size.y * 0.25f);
            const float blockHeight = size.y - capHeight;
            AddPart(root, "Block", box, body, {0.0f, blockHeight * 0.5f, 0.0f}, {},
                    {size.x, blockHeight, size.z});
            AddPart(root, "Cap", box, cap, {0.0f, blockHeight + capHeight * 0.5f, 0.0f}, {},
                    {size.x, capHeight, size.z});
            root.AddComponent<ObstacleCube>();
        });
}

}  // namespace game
