#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/FramingFollow.h"
#include "engine/camera/ImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Collider.h"
#include "engine/platform/ContentReader.h"
#include "engine/platform/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/character/CharacterMuscleModifier.h"
#include "game/device/AutoQuality.h"
#include "game/device/FeedbackMoment.h"
#include "game/device/GameFeedback.h"
#include "game/device/camera/CameraMovableArea.h"
#include "game/device/camera/CameraRigController.h"
#include "game/device/camera/CameraRigSetup.h"
#include "game/frame/BuildSettings.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/TagName.h"
#include "tests/engine/platform/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Vec3;
using engine::VirtualCamera;

// Main's camera set-up: the distance and pitch its playing camera starts with.
constexpr float StartDistance = 10.0f;
constexpr float StartPitch = 22.0f;
constexpr int FramesPerTween = 18;  // 0.3 s

// What each unit of muscle adds to the playing camera's distance and to its pitch in degrees. At
// 0.5 and 0.3, a muscle value of 10 pulls back by 5 and tilts by 3.
struct CameraTuning {
    float disPerPlate = 0.15f;
    float rotPerPlate = 0.3f;
};

// The camera part of the main scene with the game's settings, and a character: a root tagged
// "Player" with its muscle modifier below it, as the character template builds it.
class RigWorld {
public:
    // The store is ready before the body runs, because GameSetting is created from it.
    RigWorld(const fs::path& settings, const BuildSettings::Fields& build) : resources(settings) {
        engine::Scene& scene = runtime.Scenes().CreateScene("Main");
        {
            // Both settings objects are added before the rig, so the rig is built into a scene
            // that already has them.
            engine::Runtime::BuildScope scope(runtime);
            scene.CreateObject("BuildSettings").AddComponent<BuildSettings>(build);
            scene.CreateObject("GameSetting").AddComponent<GameSetting>(resources);
            rig = &BuildCameraRig(scene);
        }
        brain = runtime.FindObjectOfType<engine::CameraBrain>();
        player = &scene.CreateObject("Character");
        player->SetTag(TagName::PLAYER);
        muscle = &player->CreateChild("Body").AddComponent<CharacterMuscleModifier>(
            CharacterMuscleModifier::Fields{});
        // One frame runs before a test sees the world, so the live camera can be read straight
        // after Build.
        runtime.Step();
    }

    VirtualCamera& Camera(const std::string& name) const {
        // The argument brings in inactive objects too. Without it the bonus and result cameras,
        // which start inactive, would not be found.
        for (VirtualCamera* camera : runtime.FindObjectsOfType<VirtualCamera>(true)) {
            if (camera->GetSceneObject().Name() == name) {
                return *camera;
            }
        }
        throw std::runtime_error("no camera " + name);
    }
    CameraMovableArea& Area(const std::string& name) const {
        for (CameraMovableArea* area : runtime.FindObjectsOfType<CameraMovableArea>(true)) {
            if (area->GetSceneObject().Name() == name) {
                return *area;
            }
        }
        throw std::runtime_error("no area " + name);
    }
    // Returns those of the given names whose object is switched on. Names containing "Area" are
    // looked up among the movable areas and the rest among the cameras; an unknown name throws
    // instead of passing as inactive.
    std::set<std::string> ActiveObjects(const std::vector<std::string>& names) const {
        std::set<std::string> active;
        for (const std::string& name : names) {
            const bool isArea = name.find("Area") != std::string::npos;
            const engine::SceneObject& object =
                isArea ? Area(name).GetSceneObject() : Camera(name).GetSceneObject();
            if (object.ActiveSelf()) {
                active.insert(name);
            }
        }
        return active;
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
        }
    }
    // The muscle value changes as the modifier would change it, and is announced.
    void SetMuscle(int value) {
        // The value is set before the event because the rig reads it while handling the event. The
        // other way round, the camera would head for the old value.
        muscle->SetMuscleValue(value);
        InGameEvents::Trigger(GameEventType::CharacterMuscleChanged);
    }
    VirtualCamera& PlayerCam() const { return *rig->PlayerCam(); }
    float Distance() const { return PlayerCam().Framing()->CameraDistance(); }
    float Pitch() const { return PlayerCam().GetTransform().LocalEulerAngles().x; }
    // Where the view really is, shake included. The brain's Output() gives the position without
    // the shake.
    Vec3 ViewPosition() const { return brain->GetTransform().Position(); }

    // Declared before the runtime and so destroyed after it, which keeps the store alive as long
    // as the GameSetting made from it.
    engine::ResourceStore resources;
    engine::Runtime runtime;
    // These pointers refer to objects that belong to the runtime above, so they are valid only as
    // long as this world.
    CameraRigController* rig = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::SceneObject* player = nullptr;
    CharacterMuscleModifier* muscle = nullptr;
};

// Owns the settings copy and at most one world at a time. A reference returned by Build ends with
// the next call to Build.
class CameraRigTest : public ::testing::Test {
protected:
    // The tests rewrite settings, so they work on copies and leave the content folder as it is.
    CameraRigTest() {
        for (const auto& entry : fs::directory_iterator(fs::path(IRONSTACK_CONTENT_DIR) / "settings")) {
            fs::copy_file(entry.path(), settings_.Path() / entry.path().filename());
        }
    }
    ~CameraRigTest() override {
        world_.reset();
        // The flag is static and outlives the world, so it would carry over into the next test if
        // it were not cleared here.
        CameraRigController::SetEditingSettingsInForce(false);
    }

    // A fresh main scene whose character settings (both versions) carry this camera tuning.
    RigWorld& Build(const CameraTuning& tuning = {}, const BuildSettings::Fields& build = {}) {
        // The old world must go first. Otherwise it would still be alive while make_unique builds
        // the new one, and both rigs would answer the same static events.
        world_.reset();
        // Both versions get the tuning, so it applies whichever of them the build settings select.
        for (const char* name : {"CharacterSetting", "CharacterSettingFB"}) {
            const fs::path file = settings_.Path() / (std::string(name) + ".json");
            nlohmann::json document = engine::ReadContentFile(file);
            document["additionalCameraDisPerPlate"] = tuning.disPerPlate;
            document["additionalCameraRotXPerPlate"] = tuning.rotPerPlate;
            engine::testing::WriteText(file, document.dump(4));
        }
        // Built only after the files are written, so that the settings it reads carry the tuning.
        world_ = std::make_unique<RigWorld>(settings_.Path(), build);
        return *world_;
    }

private:
    engine::testing::TempFolder settings_;
    std::unique_ptr<RigWorld> world_;
};

// All the cameras of both build modes plus their two movable areas, so the check below also
// notices an object of the other mode left switched on.
const std::vector<std::string> AllCameras{
    "PlayerCamProd",         "BonusCamProd", "ResultCamProd", "PlayerCamFBFront",
    "PlayerCamFBAngle",      "BonusCamFB",   "ResultCamFB",   "PlayerCamMovableAreaProd",
    "PlayerCamMovableAreaFB"};

TEST_F(CameraRigTest, EachBuildModeUsesItsOwnCameraSet) {
    struct Case {
        const char* label;
        bool adCreative;
        FBCameraAngleType angle;
        const char* player;
        const char* bonus;
        const char* result;
        const char* area;
    };
    const Case cases[] = {
        {"production", false, FBCameraAngleType::AngleAbout45, "PlayerCamProd", "BonusCamProd",
         "ResultCamProd", "PlayerCamMovableAreaProd"},
        {"ad creative, front", true, FBCameraAngleType::Front, "PlayerCamFBFront", "BonusCamFB",
         "ResultCamFB", "PlayerCamMovableAreaFB"},
        {"ad creative, about 45", true, FBCameraAngleType::AngleAbout45, "PlayerCamFBAngle", "BonusCamFB",
         "ResultCamFB", "PlayerCamMovableAreaFB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        BuildSettings::Fields build;
        build.adCreativeMode = c.adCreative;
        build.adCreativeCameraAngle = c.angle;
        RigWorld& world = Build({}, build);

        EXPECT_EQ(world.rig->PlayerCam(), &world.Camera(c.player));
        EXPECT_EQ(world.rig->BonusCam(), &world.Camera(c.bonus));
        EXPECT_EQ(world.rig->ResultCam(), &world.Camera(c.result));
        // Only the playing camera of the mode's set is active, with its area travelling with it.
        EXPECT_EQ(world.ActiveObjects(AllCameras), (std::set<std::string>{c.player, c.area}));
        EXPECT_EQ(world.Area(c.area).TargetCam(), &world.Camera(c.player));
        EXPECT_EQ(world.brain->LiveCamera(), &world.Camera(c.player));
        EXPECT_FALSE(world.brain->IsBlending());
        EXPECT_EQ(world.rig->PlayerCameraDefaultDis(), world.Distance());
        EXPECT_NEAR(world.rig->PlayerCameraDefaultRotX(), world.Pitch(), 1e-3f);
    }
}

TEST_F(CameraRigTest, EveryCameraOfTheRigSeesAsFarAsTheDeviceAllows) {
    AutoQuality::SetRankOverride(DeviceRank::LOW_END);
    AutoQuality::AssessQuality();
    RigWorld& world = Build();
    world.Steps(1);
    // Inactive ones too: the finale and ad-creative cameras must not see further once they go live.
    for (const std::string& name : AllCameras) {
        if (name.find("MovableArea") == std::string::npos) {
            EXPECT_EQ(world.Camera(name).Lens().farClip, 250.0f) << name;
        }
    }
    EXPECT_EQ(world.brain->GetSceneObject().GetComponent<engine::Camera>()->FarClip(), 250.0f);
    AutoQuality::SetRankOverride(std::nullopt);
    AutoQuality::AssessQuality();
}

// Notes what the playing camera follows at the moment SuccessCameraInit arrives.
class CameraInitWatcher : public IEventSubscribable<GameEventType> {
public:
    // Registers its own address for events, which is why it cannot be copied and must withdraw in
    // the destructor.
    explicit CameraInitWatcher(const CameraRigController& rig) : rig_(rig) { InGameEvents::Subscribe(this); }
    ~CameraInitWatcher() { InGameEvents::Dispose(this); }
    CameraInitWatcher(const CameraInitWatcher&) = delete;
    CameraInitWatcher& operator=(const CameraInitWatcher&) = delete;

    void OnTriggerEvent(GameEventType eventType) override {
        if (eventType == GameEventType::SuccessCameraInit) {
            // Adds one entry for each arrival, so the list shows how often the event came as well
            // as what was followed.
            followed.push_back(rig_.PlayerCam()->Follow());
        }
    }

    std::vector<const engine::Transform*> followed;

private:
    const CameraRigController& rig_;
};

TEST_F(CameraRigTest, SpawnBindsTheCamerasInUseBeforeReportingCameraInit) {
    RigWorld& world = Build();
    // Has to exist before the spawn to hear the event sent during it. As a local it is also
    // destroyed before the world whose rig it refers to.
    CameraInitWatcher watcher(*world.rig);
    InGameEvents::Trigger(GameEventType::PlayerSpawned);

    const engine::Transform* character = &world.player->GetTransform();
    // Exactly one entry holding the character means that the event came once and that the binding
    // was already done.
    EXPECT_EQ(watcher.followed, (std::vector<const engine::Transform*>{character}));
    EXPECT_EQ(world.rig->BonusCam()->Follow(), character);
    EXPECT_EQ(world.rig->ResultCam()->Follow(), character);
}

TEST_F(CameraRigTest, MuscleMovesThePlayingCameraWithinItsLimits) {
    struct Case {
        CameraTuning tuning;
        int muscle;
        float distance;
        float pitch;
    };
    // Expected values are the start plus tuning times muscle, then limited. In the third case 10 +
    // 0.5 * 40 = 30 is cut to 18 and 22 + 40 = 62 to 37. In the last, 22 - 30 = -8 stops at 0.
    const Case cases[] = {
        {{0.5f, 0.3f}, 0, StartDistance, StartPitch},
        {{0.5f, 0.3f}, 10, StartDistance + 5.0f, StartPitch + 3.0f},
        // Pulled back at most to 18, tilted at most to 37 degrees.
        {{0.5f, 1.0f}, 40, CameraRigController::MaxCameraDistance, CameraRigController::MaxCameraRotX},
        // A negative pull never brings the camera closer than it started; the pitch stops at level.
        {{-0.5f, -1.0f}, 10, StartDistance, StartPitch - 10.0f},
        {{-0.5f, -1.0f}, 30, StartDistance, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "per plate " << c.tuning.disPerPlate << ", "
                                          << c.tuning.rotPerPlate << "; muscle " << c.muscle);
        RigWorld& world = Build(c.tuning);
        InGameEvents::Trigger(GameEventType::PlayerSpawned);
        world.muscle->SetMuscleValue(c.muscle);
        // Goes through the modifier's own refresh rather than the event sent by SetMuscle, so the
        // path from modifier to camera is covered too.
        world.muscle->RefreshMuscle();
        // One frame more than the tween lasts, so the values read are the final ones.
        world.Steps(FramesPerTween + 1);
        EXPECT_NEAR(world.Distance(), c.distance, 1e-4f);
        EXPECT_NEAR(world.Pitch(), c.pitch, 1e-3f);
        EXPECT_NEAR(world.PlayerCam().GetTransform().LocalEulerAngles().y, 0.0f, 1e-3f);
    }
}

TEST_F(CameraRigTest, AQuickSecondChangeReplacesTheRunningTweenOfEachKind) {
    RigWorld& world = Build({0.5f, 0.5f});
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    world.Steps(1);
    world.SetMuscle(10);
    world.Steps(12);
    const float distanceBefore = world.Distance();
    const float pitchBefore = world.Pitch();
    // Two thirds of the way to 14 and 27, past where the second change heads.
    EXPECT_GT(distanceBefore, StartDistance + 3.0f);

    // Heads for 10 + 0.5 * 4 = 12 and 22 + 0.5 * 4 = 24, so the camera has to turn back while its
    // first tweens are still running.
    world.SetMuscle(4);
    // One tween for the distance and one for the pitch. Four would mean that the first pair was
    // still running against the new one.
    EXPECT_EQ(world.runtime.Tweens().ActiveCount(), 2u);
    world.Steps(1);
    // Carries on from where the first tween stopped, now heading for the second target.
    EXPECT_NEAR(world.Distance(), distanceBefore, 0.5f);
    EXPECT_NEAR(world.Pitch(), pitchBefore, 0.5f);
    // Brings the second pair to frame 17 of 18. The distance must still be above 12 here and reach
    // it on the next frame, which shows that the new tween runs its full length from the second
    // change.
    world.Steps(FramesPerTween - 2);
    EXPECT_GT(world.Distance(), StartDistance + 2.0f);
    world.Steps(1);
    EXPECT_NEAR(world.Distance(), StartDistance + 2.0f, 1e-4f);
    EXPECT_NEAR(world.Pitch(), StartPitch + 2.0f, 1e-3f);
    EXPECT_EQ(world.runtime.Tweens().ActiveCount(), 0u);

    // A change to what the camera already has starts nothing.
    world.SetMuscle(4);
    EXPECT_EQ(world.runtime.Tweens().ActiveCount(), 0u);
}

TEST_F(CameraRigTest, AfterDeathTheViewStaysAndAfterAReviveItFollowsAgainWithoutACut) {
    RigWorld& world = Build();
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    world.Steps(30);
    // The view after half a second of following, used as the reference for everything below.
    const Vec3 held = world.ViewPosition();

    InGameEvents::Trigger(GameEventType::PlayerDeath);
    EXPECT_EQ(world.PlayerCam().Follow(), nullptr);
    // Moves the character 40 units ahead while nothing follows it, so any remaining link would
    // show as a moving view.
    world.player->GetTransform().SetPosition({0.0f, 0.0f, 40.0f});
    world.Steps(30);
    EXPECT_EQ(world.ViewPosition(), held);

    InGameEvents::Trigger(GameEventType::PlayerRevived);
    EXPECT_EQ(world.PlayerCam().Follow(), &world.player->GetTransform());
    world.Steps(1);
    // One frame after the revive the view must have started moving but covered less than half of
    // the 40 units. A cut would cover them all at once.
    const float moved = world.ViewPosition().z - held.z;
    EXPECT_GT(moved, 0.0f);
    EXPECT_LT(moved, 20.0f);
    // Two seconds are enough for the smoothed follow to close the whole gap to within 0.05.
    world.Steps(120);
    EXPECT_NEAR(world.ViewPosition().z - held.z, 40.0f, 0.05f);
}

// The heavy hits shake the view from the feedback door, in the same call as their pulse and sound,
// each by its own strength; every shake dies away to nothing and never moves the virtual cameras.
TEST_F(CameraRigTest, HeavyHitMomentsShakeTheViewByTheirStrengthAndTheShakeFades) {
    RigWorld& world = Build();
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    world.Steps(30);
    const auto largestShake = [&world](const std::function<void()>& hit) {
        hit();
        float largest = 0.0f;
        for (int frame = 0; frame < 30; ++frame) {
            world.Steps(1);
            largest = std::max(largest, glm::length(world.ViewPosition() - world.brain->Output().position));
        }
        EXPECT_EQ(world.ViewPosition(), world.brain->Output().position) << "the shake has died away";
        return largest;
    };
    struct Case {
        FeedbackMoment moment;
        float shake;  // a share of the rig's amplitude
    };
    const float amplitude = world.rig->GetComponent<engine::ImpulseSource>()->Amplitude();
    for (const Case& hit : std::vector<Case>{{FeedbackMoment::WallSmashed, 1.0f},
                                             {FeedbackMoment::WallHolds, 1.0f},
                                             {FeedbackMoment::BonusPanel, 0.8f},
                                             {FeedbackMoment::EnemyBlown, 0.6f},
                                             {FeedbackMoment::BonusEnemyBlown, 0.5f},
                                             {FeedbackMoment::PlatePicked, 0.0f},
                                             {FeedbackMoment::Coin, 0.0f}}) {
        SCOPED_TRACE(FeedbackMomentName(hit.moment));
        const float largest = largestShake([&hit] { GameFeedback::Play(hit.moment); });
        // Sampled once a frame, the peak of the swing is seen to within a fifth.
        EXPECT_LE(largest, amplitude * hit.shake + 1e-4f);
        EXPECT_GE(largest, amplitude * hit.shake * 0.8f);
    }
    // The events of the same hits no longer shake on their own, so a hit shakes once.
    for (GameEventType event :
         {GameEventType::CollidedDestructibleWall, GameEventType::BlowEnemy, GameEventType::BlowBonusEnemy}) {
        EXPECT_EQ(largestShake([event] { InGameEvents::Trigger(event); }), 0.0f);
    }
}

TEST_F(CameraRigTest, TheFinaleBlendsToTheResultAndBonusCameras) {
    struct Case {
        GameEventType event;
        const char* camera;
        int blendFrames;
    };
    // At 60 frames per second the blends last 1.2 s to the result camera and 2 s to the bonus
    // camera.
    for (const Case& c : {Case{GameEventType::PlayerLandedBonusPanel, "ResultCamProd", 72},
                          Case{GameEventType::FightEnemiesGamePassedFinishLine, "BonusCamProd", 120}}) {
        SCOPED_TRACE(c.camera);
        RigWorld& world = Build();
        InGameEvents::Trigger(GameEventType::PlayerSpawned);
        world.Steps(30);
        InGameEvents::Trigger(c.event);
        EXPECT_FALSE(world.PlayerCam().GetSceneObject().ActiveSelf());
        // Stops one frame short of the end. The target camera already counts as live while the
        // blend runs, so the blend's length is pinned by checking it on this frame and the next.
        world.Steps(c.blendFrames - 1);
        EXPECT_EQ(world.brain->LiveCamera(), &world.Camera(c.camera));
        EXPECT_TRUE(world.brain->IsBlending());
        world.Steps(1);
        EXPECT_FALSE(world.brain->IsBlending());
    }
}

TEST_F(CameraRigTest, LevelStartRebasesThePitchOnlyUnderTheDebugMenusSettings) {
    RigWorld& world = Build({0.5f, 0.5f});
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    // Set without announcing it, so the camera does not move yet. At 0.5 per unit, this muscle
    // accounts for 5 degrees of pitch.
    world.muscle->SetMuscleValue(10);
    // The debug menu has turned the playing camera.
    world.PlayerCam().GetTransform().SetLocalEulerAngles({30.0f, 0.0f, 0.0f});

    InGameEvents::Trigger(GameEventType::LevelStart);
    EXPECT_NEAR(world.rig->PlayerCameraDefaultRotX(), StartPitch, 1e-3f);

    // With the flag on, level start takes the muscle's share out of the current pitch: 30 - 5 = 25
    // becomes the new default. Without it the default stayed at 22.
    CameraRigController::SetEditingSettingsInForce(true);
    InGameEvents::Trigger(GameEventType::LevelStart);
    EXPECT_NEAR(world.rig->PlayerCameraDefaultRotX(), 25.0f, 1e-3f);
    // So the next muscle change keeps the pitch the menu set.
    InGameEvents::Trigger(GameEventType::CharacterMuscleChanged);
    // The rebased default plus the muscle's share is 25 + 5 = 30. Without the rebase this change
    // would have pulled the pitch back to 27.
    world.Steps(FramesPerTween + 1);
    EXPECT_NEAR(world.Pitch(), 30.0f, 1e-3f);
}

TEST_F(CameraRigTest, TheMovableAreaJoinsItsCameraAtLevelStartAndKeepsItsOwnSidewaysPlace) {
    RigWorld& world = Build();
    CameraMovableArea& area = world.Area("PlayerCamMovableAreaProd");
    EXPECT_FALSE(area.GetSceneObject().GetComponent<engine::Collider>()->Enabled());
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    world.Steps(10);
    // Spawning alone must not move the area; it waits at the origin until the level starts.
    EXPECT_EQ(area.GetTransform().Position(), Vec3(0.0f));

    InGameEvents::Trigger(GameEventType::LevelStart);
    EXPECT_EQ(area.GetTransform().Position(), world.PlayerCam().GetTransform().Position());
    // Only the x of 5 should last. The zero height and depth are there to be overwritten by the
    // camera's on the next frame.
    area.GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    // Moves the character on all three axes, so an area that also copied the camera's sideways
    // movement would leave x = 5.
    world.player->GetTransform().SetPosition({-2.0f, 1.0f, 12.0f});
    for (int frame = 0; frame < 20; ++frame) {
        world.Steps(1);
        const Vec3 camera = world.PlayerCam().GetTransform().Position();
        // Compared exactly on every frame while the camera is catching up, so an area one frame
        // behind its camera would fail.
        EXPECT_EQ(area.GetTransform().Position(), Vec3(5.0f, camera.y, camera.z));
    }
}

}  // namespace
}  // namespace game
