#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/ui/CanvasGroup.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/character/CharacterTuning.h"
#include "game/course/Barbell.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/WorldText.h"
#include "game/ui/play/MuscleGauge.h"
#include "game/ui/play/MuscleGaugeTemplate.h"
#include "tests/game/finale/EndRunFixture.h"
#include "tests/game/ui/play/HudFixture.h"

namespace game::testing {
namespace {

using E = GameEventType;

constexpr float GaugeHeight = 3.0f;

// A character of the bare minimum (a body with muscles) carrying the gauge, in the HUD's world.
class MuscleGaugeTest : public HudFixture {
protected:
    void StartGauge(BuildSettings::Fields build = {}) {
        StartWindows(4, build);
        engine::Runtime::BuildScope scope(*runtime);
        engine::SceneObject& player = main->CreateObject("Player");
        player.SetTag(TagName::PLAYER);
        muscles = &player.CreateChild("Model").AddComponent<CharacterMuscleModifier>(
            CharacterMuscleModifier::Fields{});
        engine::SceneObject& root = player.CreateChild("MuscleGauge");
        root.GetTransform().SetLocalPosition({0.0f, GaugeHeight, 0.0f});
        MuscleGaugeTemplate().Build(root);
        gauge = root.GetComponent<MuscleGauge>();
    }
    void SetMuscle(int32_t value) {
        muscles->SetMuscleValue(value);
        InGameEvents::Trigger(E::CharacterMuscleChanged);
        RunFor(0.3);
    }
    engine::SceneObject& GaugeObject() { return gauge->GetSceneObject(); }
    engine::Image& Bar() { return Part<engine::Image>(GaugeObject(), "BarValue"); }
    engine::TextLabel& PhaseText() { return Part<engine::TextLabel>(GaugeObject(), "MusclePhaseText"); }

    CharacterMuscleModifier* muscles = nullptr;
    MuscleGauge* gauge = nullptr;
};

struct ZoneCase {
    int32_t muscle;  // of a maximum of 40
    engine::Color color;
    const char* text;
};

class MuscleGaugeZoneTest : public MuscleGaugeTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(MuscleGaugeZoneTest, FillColourAndNameFollowTheShareOfTheMaximum) {
    StartGauge();
    ASSERT_EQ(CharacterTuning()->MuscleValueMax(), 40);
    SetMuscle(GetParam().muscle);
    EXPECT_FLOAT_EQ(Bar().FillAmount(), static_cast<float>(GetParam().muscle) / 40.0f);
    EXPECT_EQ(Bar().GetColor(), GetParam().color);
    EXPECT_EQ(PhaseText().Text(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Zones, MuscleGaugeZoneTest,
    ::testing::Values(ZoneCase{40, style::Purple, "Beast"}, ZoneCase{30, style::Green, "Buffed"},
                      ZoneCase{29, style::Gold, "Strongish"}, ZoneCase{20, style::Gold, "Strongish"},
                      ZoneCase{8, style::Orange, "Plain"}, ZoneCase{7, style::Red, "Feeble"},
                      ZoneCase{0, style::Red, "Feeble"}));

TEST_F(MuscleGaugeTest, RisesWithTheMusclesAndFacesTheCamera) {
    StartGauge();
    SetMuscle(10);
    const float perPlate = CharacterTuning()->ScaleAmountPerPlate();
    EXPECT_NEAR(GaugeObject().GetTransform().LocalPosition().y, GaugeHeight + perPlate * 10.0f * 2.0f, 1e-4f);
    SetMuscle(2);
    EXPECT_NEAR(GaugeObject().GetTransform().LocalPosition().y, GaugeHeight + perPlate * 2.0f * 2.0f, 1e-4f);

    mainCamera->GetTransform().SetEulerAngles({30.0f, 15.0f, 0.0f});
    Step();
    const engine::Quat facing = GaugeObject().GetTransform().Rotation();
    EXPECT_NEAR(glm::dot(facing, mainCamera->GetTransform().Rotation()), 1.0f, 1e-5f);
}

TEST_F(MuscleGaugeTest, ShowsWhileTheCharacterRunsAndHidesInTheFightAndPastTheGoal) {
    StartGauge();
    EXPECT_FALSE(gauge->IsShown()) << "hidden before the run";
    const std::vector<std::pair<E, bool>> steps{{E::LevelStart, true},
                                                {E::FightEnemiesPhaseStarted, false},
                                                {E::FightEnemiesPhaseEnded, true},
                                                {E::PlayerDeath, false},
                                                {E::PlayerRevived, true},
                                                {E::FightEnemiesGameReachMaxReward, false},
                                                {E::PlayerRevived, true},
                                                // Past the goal it stays away, a revive included.
                                                {E::PlayerReachGoal, false},
                                                {E::FightEnemiesPhaseEnded, false},
                                                {E::PlayerDeath, false},
                                                {E::PlayerRevived, false}};
    for (const auto& [event, shown] : steps) {
        InGameEvents::Trigger(event);
        EXPECT_EQ(gauge->IsShown(), shown) << static_cast<int>(event);
    }
}

TEST_F(MuscleGaugeTest, FadesWhileACourseTextShowsWhereItIs) {
    StartGauge();
    engine::SceneObject* door = nullptr;
    {
        engine::Runtime::BuildScope scope(*runtime);
        door = &main->CreateObject("Door");
        AddWorldText(*door, "DoorTitle", {0.0f, 0.0f, 0.0f}, "Dumbbell", {.size = {4.0f, 0.7f}});
    }
    InGameEvents::Trigger(E::LevelStart);
    auto& fade = Part<engine::CanvasGroup>(GaugeObject(), "Gauge");
    const engine::Vec3 camera = mainCamera->GetTransform().Position();
    const engine::Vec3 gaugeAt = GaugeObject().GetTransform().Position();
    // On the line from the camera through the gauge, twice as far: the title shows behind it.
    const engine::Vec3 behindTheGauge = camera + 2.0f * (gaugeAt - camera);
    struct Place {
        engine::Vec3 at;
        bool covered;
    };
    for (const Place& place :
         {Place{behindTheGauge + engine::Vec3{9.0f, 0.0f, 0.0f}, false}, Place{behindTheGauge, true},
          Place{behindTheGauge + engine::Vec3{0.0f, 3.0f, 0.0f}, false},
          Place{camera - engine::Vec3{0.0f, 0.0f, 5.0f}, false}}) {
        door->GetTransform().SetPosition(place.at);
        RunFor(MuscleGauge::ClearFadeSeconds + 0.05);
        EXPECT_EQ(gauge->CoversCourseText(), place.covered) << place.at.x << " " << place.at.y;
        EXPECT_FLOAT_EQ(fade.Alpha(), place.covered ? 0.0f : 1.0f);
    }
    EXPECT_TRUE(gauge->IsShown()) << "faded, not hidden: it comes back as soon as the text has passed";
}

TEST_F(MuscleGaugeTest, StaysInTheFightWhenBlowsCostMuscle) {
    StartGauge({.decreaseMuscleWhenBlowEnemy = true});
    InGameEvents::Trigger(E::LevelStart);
    InGameEvents::Trigger(E::FightEnemiesPhaseStarted);
    EXPECT_TRUE(gauge->IsShown());
}

// The gauge that the playing window hangs on the real character as it spawns: above it, out of the
// physics, and fed by its plates.
class CharacterGaugeTest : public EndRunFixture {};

TEST_F(CharacterGaugeTest, TheCharacterCarriesAGaugeThePhysicsNeverMeets) {
    StartCourse(nlohmann::json::array({Ground(-10.0f, 60.0f)}));
    engine::Transform* root = core->GetTransform().Find("MuscleGauge");
    ASSERT_NE(root, nullptr);
    auto* characterGauge = root->GetSceneObject().GetComponent<MuscleGauge>();
    ASSERT_NE(characterGauge, nullptr);
    EXPECT_TRUE(root->GetSceneObject().GetComponentsInChildren<engine::Collider>(true).empty());

    BeginRun();
    RunFor(0.5);
    EXPECT_TRUE(characterGauge->IsShown());
    EXPECT_GT(root->Position().y, 2.5f) << "above the bar";
    const engine::Image* bar = nullptr;
    for (const engine::Image* image : root->GetSceneObject().GetComponentsInChildren<engine::Image>()) {
        bar = image->GetSceneObject().Name() == "BarValue" ? image : bar;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_NEAR(bar->FillAmount(),
                static_cast<float>(core->Barbell()->GetCurrentPlateCount()) /
                    static_cast<float>(CharacterTuning()->MuscleValueMax()),
                1e-5f);
}

}  // namespace
}  // namespace game::testing
