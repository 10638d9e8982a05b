#include "game/finale/FightAreaAudiencePiece.h"

#include <array>
#include <string>

#include "game/character/HumanoidFigure.h"
#include "game/finale/FightAreaAudience.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Color;

constexpr float BenchHeight = 0.5f;
constexpr float BenchDepth = 1.4f;

HumanoidLook Casual(const char* name, const Color& skin, const Color& top, const Color& pants) {
    const std::string prefix = std::string("Spectator") + name;
    return {SolidMaterial(prefix + "Skin", skin), SolidMaterial(prefix + "Top", top),
            SolidMaterial(prefix + "Pants", pants),
            SolidMaterial(prefix + "Shoes", Color::FromBytes(240, 240, 240)), nullptr};
}

const std::array<HumanoidLook, 3>& Looks() {
    static const std::array<HumanoidLook, 3> looks{
        Casual("A", Color::FromBytes(240, 200, 170), Color::FromBytes(255, 210, 60),
               Color::FromBytes(60, 90, 160)),
        Casual("B", Color::FromBytes(150, 104, 72), Color::FromBytes(80, 200, 140),
               Color::FromBytes(50, 50, 60)),
        Casual("C", Color::FromBytes(210, 160, 120), Color::FromBytes(90, 190, 255),
               Color::FromBytes(200, 200, 210)),
    };
    return looks;
}

void BuildAudience(engine::SceneObject& root, int count, float spacing, float facing) {
    static const std::shared_ptr<engine::Material> bench =
        SolidMaterial("AudienceBench", Color::FromBytes(120, 96, 200));
    const float length = static_cast<float>(count) * spacing;
    AddBlock(root, "Bench", {0.0f, BenchHeight * 0.5f, length * 0.5f - spacing * 0.5f},
             {BenchDepth, BenchHeight, length}, bench);
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& spectator = root.CreateChild("Spectator" + std::to_string(i));
        spectator.GetTransform().SetLocalPosition({0.0f, BenchHeight, static_cast<float>(i) * spacing});
        spectator.GetTransform().SetLocalEulerAngles({0.0f, facing, 0.0f});
        engine::SceneObject& models = spectator.CreateChild("Models");
        spectator.AddComponent<FightAreaAudience>(&models.GetTransform(), Looks());
    }
}

}  // namespace

LevelPiece FightAreaAudiencePiece() {
    return LevelPiece("FightAreaAudience",
                      {PieceField::Optional("count", int32_t{6}, {1.0f, 40.0f}),
                       PieceField::Optional("spacing", 1.6f, {0.6f, 10.0f}),
                       PieceField::Optional("facing", -90.0f, {-360.0f, 360.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          BuildAudience(root, fields.GetInt("count"), fields.GetFloat("spacing"),
                                        fields.GetFloat("facing"));
                      });
}

}  // namespace game
