#include "game/course/DestructibleWallPiece.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "game/course/DestructibleWall.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/kit/CourseBlocks.h"
#include "game/kit/WorldText.h"

namespace game {
namespace {

// Wider than the ground of a level, so that no stack of plates slips past it.
constexpr float WallWidth = 8.0f;
constexpr float WallHeight = 3.0f;
constexpr float WallDepth = 0.5f;
// The character's reach meets the trigger this far in front of the bricks, early enough for the
// wall to open before the body touches it.
constexpr float TriggerLead = 0.75f;
constexpr float BrickGap = 0.04f;
constexpr float ChipMass = 2.0f;

struct WallLook {
    const char* name;
    // Size of a whole brick; the rows alternate their joints by half a brick.
    engine::Vec3 brick;
    // Bricks take these shades in turn, shared by every wall of the look.
    std::array<std::shared_ptr<engine::Material>, 3> shades;
};

WallLook MakeLook(const char* name, const engine::Vec3& brick, const std::array<engine::Color, 3>& palette) {
    return {
        name,
        brick,
        {SolidMaterial(name, palette[0]), SolidMaterial(name, palette[1]), SolidMaterial(name, palette[2])}};
}

// The brick lengths of one course of a running bond: whole bricks, or a half brick at each end
// when the course is offset.
std::vector<float> CourseLengths(float brick, bool offset) {
    const int whole = std::max(static_cast<int>(WallWidth / brick + 0.5f), 1);
    std::vector<float> lengths(static_cast<size_t>(offset ? whole - 1 : whole),
                               WallWidth / static_cast<float>(whole));
    if (offset) {
        lengths.insert(lengths.begin(), lengths.empty() ? WallWidth * 0.5f : lengths.front() * 0.5f);
        lengths.push_back(lengths.front());
    }
    return lengths;
}

// A wall of loose bricks, each a kinematic chip ready to fly.
void BuildBricks(engine::SceneObject& model, const WallLook& look) {
    const int rows = std::max(static_cast<int>(WallHeight / look.brick.y + 0.5f), 1);
    const float rowHeight = WallHeight / static_cast<float>(rows);
    int chip = 0;
    for (int row = 0; row < rows; ++row) {
        float left = -WallWidth * 0.5f;
        for (const float length : CourseLengths(look.brick.x, row % 2 == 1)) {
            const auto& shade = look.shades[static_cast<size_t>((chip * 7 + row * 5) % 3)];
            engine::SceneObject& brick =
                AddBlock(model, "Chip" + std::to_string(chip),
                         {left + length * 0.5f, (static_cast<float>(row) + 0.5f) * rowHeight, 0.0f},
                         {length - BrickGap, rowHeight - BrickGap, look.brick.z}, shade);
            brick.SetLayer(LayerNo::DESTRUCTIBLE_WALL_CHIP);
            auto& body = brick.AddComponent<engine::RigidBody>();
            body.SetKinematic(true);
            body.SetMass(ChipMass);
            brick.AddComponent<engine::BoxCollider>();
            left += length;
            ++chip;
        }
    }
}

engine::SceneObject& BuildLook(engine::SceneObject& root, const WallLook& look) {
    engine::SceneObject& model = root.CreateChild(look.name);
    BuildBricks(model, look);
    return model;
}

}  // namespace

LevelPiece DestructibleWallPiece() {
    return LevelPiece(
        "DestructibleWall",
        {PieceField::Required("requiredPlateCount", FieldKind::Int, {0.0f, 999.0f}),
         PieceField::Optional("wallType", int32_t{1}, {0.0f, 2.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            using engine::Color;
            static const WallLook weak =
                MakeLook("WeakWall", {1.0f, 0.5f, WallDepth},
                         {Color::FromBytes(236, 206, 150), Color::FromBytes(224, 190, 130),
                          Color::FromBytes(242, 218, 170)});
            static const WallLook normal =
                MakeLook("NormalWall", {1.0f, 0.5f, WallDepth},
                         {Color::FromBytes(204, 88, 58), Color::FromBytes(222, 110, 72),
                          Color::FromBytes(184, 74, 52)});
            static const WallLook solid =
                MakeLook("SolidWall", {2.0f, 1.0f, WallDepth},
                         {Color::FromBytes(120, 128, 140), Color::FromBytes(104, 110, 122),
                          Color::FromBytes(136, 144, 156)});

            engine::SceneObject& trigger = root.CreateChild("PlayerTrigger");
            trigger.SetTag(TagName::DESTRUCTIBLE_WALL);
            trigger.SetLayer(LayerNo::DESTRUCTIBLE_WALL_TRIGGER);
            const float triggerDepth = TriggerLead + WallDepth;
            auto& playerTrigger =
                trigger.AddComponent<engine::BoxCollider>(engine::Vec3{WallWidth, WallHeight, triggerDepth});
            playerTrigger.SetCenter({0.0f, WallHeight * 0.5f, WallDepth * 0.5f - triggerDepth * 0.5f});
            playerTrigger.SetTrigger(true);

            engine::SceneObject& blocker = root.CreateChild("WallCollider");
            auto& wallCollider =
                blocker.AddComponent<engine::BoxCollider>(engine::Vec3{WallWidth, WallHeight, WallDepth});
            wallCollider.SetCenter({0.0f, WallHeight * 0.5f, 0.0f});

            engine::SceneObject& weakModel = BuildLook(root, weak);
            engine::SceneObject& normalModel = BuildLook(root, normal);
            engine::SceneObject& solidModel = BuildLook(root, solid);

            constexpr engine::Vec2 signSize{2.6f, 1.4f};
            engine::TextLabel& count = AddWorldText(
                root, "CountSign", {0.0f, WallHeight + signSize.y * 0.5f + 0.05f, -WallDepth * 0.5f}, "",
                {.size = signSize, .lineHeight = 1.2f, .outline = engine::Color::FromBytes(24, 26, 40)});
            // The board hangs just behind the text, in a bright frame that stands out against the sky;
            // both are placed in the sign's canvas units.
            static const auto boardLook = SolidMaterial("WallSign", engine::Color::FromBytes(44, 50, 74));
            static const auto frameLook =
                SolidMaterial("WallSignFrame", engine::Color::FromBytes(255, 196, 40));
            engine::SceneObject& sign = count.GetTransform().Parent()->GetSceneObject();
            const float unitsPerMetre = 1.0f / sign.GetTransform().LocalScale().x;
            const engine::Vec3 board{signSize.x + 0.2f, signSize.y, 0.12f};
            AddBlock(sign, "Board", engine::Vec3{0.0f, 0.0f, 0.08f} * unitsPerMetre, board * unitsPerMetre,
                     boardLook);
            AddBlock(sign, "Frame", engine::Vec3{0.0f, 0.0f, 0.1f} * unitsPerMetre,
                     (board + engine::Vec3{0.2f, 0.2f, -0.02f}) * unitsPerMetre, frameLook);

            root.AddComponent<DestructibleWall>(DestructibleWall::Fields{
                .requiredPlateCount = fields.GetInt("requiredPlateCount"),
                .playerTrigger = &playerTrigger,
                .wallCollider = &wallCollider,
                .countText = &count,
                .weakWallModel = &weakModel,
                .normalWallModel = &normalModel,
                .solidWallModel = &solidModel,
                .wallType = static_cast<WallType>(fields.GetInt("wallType")),
            });
        });
}

}  // namespace game
