#include "game/finale/EndGameStandPiece.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Primitives.h"
#include "game/character/HumanoidAnimatorController.h"
#include "game/character/HumanoidFigure.h"
#include "game/finale/FightEndGameAudience.h"
#include "game/finale/FightEnemiesGoalArea.h"
#include "game/frame/TagName.h"
#include "game/kit/ConfettiEffects.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float TriggerHeight = 8.0f;
constexpr float TriggerDepth = 0.5f;
constexpr float PodiumRadius = 1.6f;
// The bleachers: three tiers of steps, the back ones across the track behind the podium and a wing
// on each side, all facing the podium.
constexpr int Tiers = 3;
constexpr float TierDepth = 1.1f;
constexpr float TierRise = 0.55f;
constexpr float BackGap = 5.0f;
constexpr float BackHalfWidth = 7.5f;
constexpr float WingX = 6.0f;
constexpr float WingFrom = -1.0f;
constexpr float SpectatorScale = 0.9f;

struct StandLooks {
    std::shared_ptr<engine::Material> seats = SolidMaterial("StandSeats", Color::FromBytes(88, 96, 124));
    std::shared_ptr<engine::Material> seatEdges =
        SolidMaterial("StandSeatEdges", Color::FromBytes(250, 250, 250));
    std::shared_ptr<engine::Material> podium = SolidMaterial("StandPodium", Color::FromBytes(255, 196, 32));
    std::shared_ptr<engine::Material> finish = SolidMaterial("FinishStripe", Color::FromBytes(255, 196, 32));
    std::array<HumanoidLook, 3> fans{{
        {SolidMaterial("FanSkinA", Color::FromBytes(244, 200, 164)),
         SolidMaterial("FanTopA", Color::FromBytes(60, 140, 240)),
         SolidMaterial("FanPantsA", Color::FromBytes(50, 54, 70)),
         SolidMaterial("FanShoesA", Color::FromBytes(240, 240, 240)),
         SolidMaterial("FanBandA", Color::FromBytes(255, 214, 64))},
        {SolidMaterial("FanSkinB", Color::FromBytes(170, 116, 80)),
         SolidMaterial("FanTopB", Color::FromBytes(255, 214, 64)),
         SolidMaterial("FanPantsB", Color::FromBytes(40, 80, 150)),
         SolidMaterial("FanShoesB", Color::FromBytes(30, 30, 34)), nullptr},
        {SolidMaterial("FanSkinC", Color::FromBytes(110, 74, 50)),
         SolidMaterial("FanTopC", Color::FromBytes(92, 214, 140)),
         SolidMaterial("FanPantsC", Color::FromBytes(230, 230, 230)),
         SolidMaterial("FanShoesC", Color::FromBytes(220, 60, 60)), nullptr},
    }};
};

const StandLooks& Looks() {
    static const StandLooks looks;
    return looks;
}

// Idle until "Cheering" fires, then the victory jump over and over.
const std::shared_ptr<const engine::AnimatorController>& AudienceController() {
    static const std::shared_ptr<const engine::AnimatorController> controller = [] {
        using H = HumanoidAnimation;
        auto made = std::make_shared<engine::AnimatorController>();
        made->name = "EndGameAudience";
        made->parameters = {{.name = std::string(FightEndGameAudience::CheeringTrigger),
                             .type = engine::AnimatorParameterType::Trigger}};
        // The pose driver reads the humanoid's three layers.
        made->layers = {
            {.name = "WholeBody",
             .states = {{.name = std::string(H::Idle), .length = 2.0f},
                        {.name = std::string(H::Victory), .length = 0.8f}},
             .transitions = {{.from = std::string(H::Idle),
                              .to = std::string(H::Victory),
                              .conditions = {{.parameter =
                                                  std::string(FightEndGameAudience::CheeringTrigger)}},
                              .duration = H::BlendSeconds}}},
            {.name = "Arms", .states = {{.name = std::string(H::None)}}},
            {.name = "UpperBody", .states = {{.name = std::string(H::None)}}},
        };
        return std::shared_ptr<const engine::AnimatorController>(std::move(made));
    }();
    return controller;
}

void BuildSpectator(engine::SceneObject& spectator, const Vec3& position, const Vec3& faceTowards) {
    engine::Transform& place = spectator.GetTransform();
    place.SetLocalPosition(position);
    const Vec3 facing = faceTowards - position;
    place.SetLocalEulerAngles({0.0f, glm::degrees(std::atan2(facing.x, facing.z)), 0.0f});
    place.SetLocalScale(Vec3{SpectatorScale});
    spectator.AddComponent<engine::Animator>(AudienceController());
    engine::SceneObject& models = spectator.CreateChild("Models");
    spectator.AddComponent<FightEndGameAudience>(&models.GetTransform(), Looks().fans);
}

// A seat on the bleachers: `along` from 0 to 1 runs from the left wing's front over the back to the
// right wing's front.
Vec3 SeatAt(float along, int tier, float centerZ) {
    const float wingLength = BackGap - WingFrom;
    const float backLength = 2.0f * WingX;
    const float total = 2.0f * wingLength + backLength;
    const float distance = along * total;
    const float height = TierRise * static_cast<float>(tier + 1);
    const float inset = TierDepth * (static_cast<float>(tier) + 0.5f);
    if (distance < wingLength) {
        return {-WingX - inset, height, centerZ + WingFrom + distance};
    }
    if (distance < wingLength + backLength) {
        return {-WingX + (distance - wingLength), height, centerZ + BackGap + inset};
    }
    return {WingX + inset, height, centerZ + BackGap - (distance - wingLength - backLength)};
}

void BuildBleachers(engine::SceneObject& stand, float centerZ) {
    engine::SceneObject& bleachers = stand.CreateChild("Bleachers");
    const float wingLength = BackGap - WingFrom + TierDepth * Tiers;
    for (int tier = 0; tier < Tiers; ++tier) {
        const float height = TierRise * static_cast<float>(tier + 1);
        const float inset = TierDepth * (static_cast<float>(tier) + 0.5f);
        const auto& seats = tier % 2 == 0 ? Looks().seats : Looks().seatEdges;
        AddBlock(bleachers, "Back", {0.0f, height * 0.5f, centerZ + BackGap + inset},
                 {2.0f * BackHalfWidth, height, TierDepth}, seats);
        for (const float side : {-1.0f, 1.0f}) {
            AddBlock(bleachers, "Wing",
                     {side * (WingX + inset), height * 0.5f, centerZ + WingFrom + wingLength * 0.5f},
                     {TierDepth, height, wingLength}, seats);
        }
    }
}

}  // namespace

LevelPiece EndGameStandPiece() {
    return LevelPiece(
        "EndGameStand",
        {PieceField::Optional("centerDistance", 10.0f, {2.0f, 100.0f}),
         PieceField::Optional("spectators", int32_t{18}, {0.0f, 60.0f}),
         PieceField::Optional("width", 7.0f, {1.0f, 100.0f})},
        [](engine::SceneObject& root, const PieceFields& fields) {
            const float width = fields.GetFloat("width");
            const float centerZ = fields.GetFloat("centerDistance");

            engine::SceneObject& finish = root.CreateChild("FinishPoint");
            finish.SetTag(TagName::FIGHT_ENEMIES_FINISH_POINT);
            auto& line = finish.AddComponent<engine::BoxCollider>(Vec3{width, TriggerHeight, TriggerDepth});
            line.SetCenter({0.0f, TriggerHeight * 0.5f, 0.0f});
            line.SetTrigger(true);
            AddBlock(finish, "Stripe", {0.0f, 0.01f, 0.0f}, {width, 0.02f, 0.6f}, Looks().finish);

            engine::SceneObject& center = root.CreateChild("StandCenter");
            center.SetTag(TagName::FIGHT_ENEMIES_STAND_CENTER);
            center.GetTransform().SetLocalPosition({0.0f, 0.0f, centerZ});
            static const std::shared_ptr<engine::Mesh> disc =
                engine::primitives::Cylinder(PodiumRadius, 0.06f, 24);
            AddPart(center, "Podium", disc, Looks().podium, {0.0f, 0.03f, 0.0f});

            BuildBleachers(root, centerZ);
            engine::SceneObject& audience = root.CreateChild("Audience");
            const int spectators = fields.GetInt("spectators");
            for (int i = 0; i < spectators; ++i) {
                const int tier = i % Tiers;
                // Spread along the whole U, each tier's fans between the others'.
                const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(spectators);
                BuildSpectator(audience.CreateChild("Spectator" + std::to_string(i)),
                               SeatAt(along, tier, centerZ), {0.0f, 0.0f, centerZ});
            }

            engine::SceneObject& goal = root.CreateChild("GoalArea");
            engine::SceneObject& confetti = goal.CreateChild("ConfettiEffects");
            for (const float side : {-1.0f, 1.0f}) {
                AddConfettiCannon(confetti, {side * (PodiumRadius + 1.0f), 0.1f, centerZ - 1.0f},
                                  {-80.0f, 0.0f, 0.0f});
                AddConfettiCannon(confetti, {side * (PodiumRadius + 1.0f), 0.1f, centerZ + 1.5f},
                                  {-80.0f, 0.0f, 0.0f});
            }
            goal.AddComponent<FightEnemiesGoalArea>(&confetti.GetTransform());
        });
}

}  // namespace game
