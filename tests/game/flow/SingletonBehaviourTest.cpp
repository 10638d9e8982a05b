#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/FadeManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/LevelManager.h"

namespace game {
namespace {

class Manager : public SingletonBehaviour<Manager> {
public:
    explicit Manager(int& creations) : creations_(creations) {}

protected:
    void Awake() override {
        // This override hides the base version, so the base has to be called by hand. The counter
        // rises afterwards without asking whether this is a duplicate, which is why copies are
        // counted too.
        SingletonBehaviour::Awake();
        ++creations_;
    }

private:
    int& creations_;
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    // A scene loaded in place of the others, like a reload of "Main", holding a Manager.
    void LoadSceneWithManager(const std::string& name) {
        runtime.Scenes().Register(name, -1, [this](engine::Scene& scene) {
            scene.CreateObject("Manager").AddComponent<Manager>(creations);
        });
        runtime.Scenes().LoadScene(name);
        runtime.Step();
    }

    // Declared before runtime so that it is destroyed after it: the managers inside the runtime
    // hold a reference to this counter.
    int creations = 0;
    engine::Runtime runtime;
};

TEST_F(SingletonBehaviourTest, TheFirstInstanceSurvivesReloadsAndEveryCopyRemovesItsObject) {
    LoadSceneWithManager("Main");
    const engine::Ref<Manager> first(Manager::Instance());
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsDuplicate());

    LoadSceneWithManager("Main");
    LoadSceneWithManager("Other");
    EXPECT_EQ(Manager::Instance(), first.Get());
    // The first manager's object sits in the keep-alive scene, so replacing "Main" doesn't take it
    // along.
    EXPECT_EQ(&first->GetSceneObject().GetScene(), &runtime.Scenes().KeepAliveScene());
    // Each copy ran its own creation work before it went.
    EXPECT_EQ(creations, 3);
    EXPECT_EQ(runtime.FindObjectsOfType<Manager>().size(), 1u);
    // A copy removes its whole object, not just its component, so the active scene has no
    // "Manager" root left.
    EXPECT_EQ(runtime.Scenes().ActiveScene()->FindRoot("Manager"), nullptr);
}

TEST_F(SingletonBehaviourTest, TheSlotEmptiesWithItsInstanceAndTheNextLookUpSearches) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    LoadSceneWithManager("Main");
    Manager* first = Manager::Instance();
    runtime.Destroy(first->GetSceneObject());
    // Destruction has taken effect after this step. A slot that still held the old pointer would
    // hand out a dead manager.
    runtime.Step();
    EXPECT_EQ(Manager::Instance(), nullptr);

    engine::Scene& scene = *runtime.Scenes().ActiveScene();
    Manager& second = scene.CreateObject("Late").AddComponent<Manager>(creations);
    EXPECT_EQ(Manager::Instance(), &second);
    EXPECT_FALSE(second.IsDuplicate());
}

class FadeManagerTest : public ::testing::Test {
protected:
    FadeManagerTest() {
        engine::SceneObject& root = runtime.Scenes().CreateScene("Launch").CreateObject("FadeManager");
        engine::SceneObject& background = root.CreateChild("LoadingBackground");
        group = &background.AddComponent<engine::CanvasGroup>();
        fade = &root.AddComponent<FadeManager>(group);
        // The screen starts clear and lets touches through, so any covering seen in a test was
        // done by the FadeManager.
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        runtime.Scenes().Register("Main", 1, [](engine::Scene& scene) { scene.CreateObject("Stage"); });
    }

    engine::Runtime runtime;
    engine::CanvasGroup* group = nullptr;
    FadeManager* fade = nullptr;
};

TEST_F(FadeManagerTest, LoadingASceneCoversTheScreenAndReplacesTheLoadedScenes) {
    fade->LoadScene("Main");
    // Checked before any step: the cover is up at once, so the change of scenes is never seen.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
    runtime.Step();
    ASSERT_EQ(runtime.Scenes().SceneCount(), 1);
    EXPECT_EQ(runtime.Scenes().GetSceneAt(0).Name(), "Main");
    // The transition lives on, with its loading screen still up.
    EXPECT_EQ(FadeManager::Instance(), fade);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(FadeManagerTest, HidingWaitsOneSecondThenFadesOverHalfASecondAndOnlyThenLetsTouchesThrough) {
    group->SetBlocksRaycasts(true);
    fade->HideLoadingScreen();
    // Hiding starts from a full cover even though the fixture left alpha at 0. From here the wait
    // ends at 1.0 s, 1.25 s is halfway through the fade, and at 1.5 s alpha is 0 and touches pass.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    runtime.RunFor(1.0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    runtime.RunFor(0.25);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
    runtime.RunFor(0.25);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->BlocksRaycasts());
}

TEST_F(FadeManagerTest, ALoadDuringAFadeKeepsTheScreenCovered) {
    fade->HideLoadingScreen();
    // One second of waiting plus half of the fade. The 0.25 s left would end within the next
    // RunFor, so a fade that the load failed to stop would leave the screen clear and open to
    // touches.
    runtime.RunFor(1.25);
    fade->LoadScene("Main");
    runtime.RunFor(1.0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_TRUE(group->BlocksRaycasts());
}

TEST(FadeManagerInstanceTest, WithoutATransitionTheLookUpSaysSo) {
    engine::Runtime runtime;
    engine::LogCapture log;
    EXPECT_EQ(FadeManager::Instance(), nullptr);
    // A failed look-up returns null and also logs one error; the text is compared as a whole.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "FadeManageris nothing");
}

TEST(LevelManagerTest, FlagsFollowTheLevelAndResetWithEachLoadOfTheScene) {
    engine::Runtime runtime;
    runtime.Scenes().Register("Main", 1, [](engine::Scene& scene) {
        scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    });
    runtime.Scenes().LoadScene("Main");
    runtime.Step();
    EXPECT_FALSE(LevelManager::PlayerSpawned());
    InGameEvents::Trigger(GameEventType::PlayerSpawned);
    EXPECT_TRUE(LevelManager::PlayerSpawned());
    EXPECT_FALSE(LevelManager::LevelStarted());
    InGameEvents::Trigger(GameEventType::LevelStart);
    EXPECT_TRUE(LevelManager::LevelStarted());

    // The flags are read through static calls and would carry over from the last level if loading
    // the scene didn't clear them.
    runtime.Scenes().LoadScene("Main");
    runtime.Step();
    EXPECT_FALSE(LevelManager::PlayerSpawned());
    EXPECT_FALSE(LevelManager::LevelStarted());
}

}  // namespace
}  // namespace game
