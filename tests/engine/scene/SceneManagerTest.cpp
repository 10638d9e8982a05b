#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/support/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::Recorder;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // The builder runs later, during a load, and reaches the journal through the captured
        // fixture. The number passed with the name comes back as the scene's build index.
        scenes.Register("Main", 1, [this](Scene& scene) {
            scene.CreateObject("Managers").AddComponent<Recorder>(journal, "main");
        });
        scenes.Register("Stage", 5, [this](Scene& scene) {
            SceneObject& level = scene.CreateObject("Level");
            level.CreateChild("Ground").AddComponent<Recorder>(journal, "ground");
            scene.CreateObject("Lighting");
        });
    }

    Journal journal;  // outlives the runtime, whose teardown still writes to it
    Runtime runtime;
    SceneManager& scenes = runtime.Scenes();
};

TEST_F(SceneManagerTest, LoadsCompleteAtTheEndOfTheFrame) {
    auto operation = scenes.LoadScene("Main");
    // The requested scene is listed at once, but it counts as loaded only after the step.
    ASSERT_EQ(scenes.SceneCount(), 1);
    EXPECT_FALSE(scenes.GetSceneAt(0).IsLoaded());
    EXPECT_FALSE(operation->IsDone());

    runtime.Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(scenes.GetSceneAt(0).IsLoaded());
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Main");
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
    // Start is absent because the scene is built at the end of the frame. Its behaviours start in
    // a later one.
    EXPECT_THAT(journal, ElementsAre("main.Awake", "main.OnEnable"));
}

TEST_F(SceneManagerTest, AdditiveLoadMoveRootAndUnload) {
    scenes.LoadScene("Main");
    runtime.Step();
    scenes.LoadScene("Stage", LoadSceneMode::Additive);
    ASSERT_EQ(scenes.SceneCount(), 2);
    // A Ref is used because the scene is destroyed below, and a plain reference could not be
    // tested after that.
    Ref<Scene> stage(scenes.GetSceneAt(1));
    runtime.Step();
    ASSERT_TRUE(stage->IsLoaded());

    SceneObject* level = stage->FindRoot("Level");
    ASSERT_NE(level, nullptr);
    Ref<SceneObject> levelRef(level);
    Ref<SceneObject> lighting(stage->FindRoot("Lighting"));
    // The move must come before the unload, which destroys whatever is still in the stage scene.
    // Ground goes along as a child of Level.
    scenes.MoveObjectToScene(*level, *scenes.ActiveScene());
    auto unload = scenes.UnloadSceneAsync(*stage);
    runtime.Step();

    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(stage) << "an unloaded scene is gone";
    EXPECT_FALSE(lighting) << "what stayed in the level scene went with it";
    ASSERT_TRUE(levelRef);
    EXPECT_EQ(&levelRef->GetScene(), scenes.ActiveScene());
    EXPECT_EQ(&levelRef->GetTransform().GetChild(0).GetSceneObject().GetScene(), scenes.ActiveScene());
    EXPECT_EQ(scenes.SceneCount(), 1);
    // Had Ground been unloaded with the stage, its OnDestroy would be the last line in the
    // journal.
    EXPECT_NE(journal.back(), "ground.OnDestroy");
}

TEST_F(SceneManagerTest, SingleLoadReplacesEverythingButTheKeepAliveScene) {
    scenes.LoadScene("Main");
    runtime.Step();
    SceneObject& survivor = scenes.ActiveScene()->CreateObject("Survivor");
    survivor.AddComponent<Recorder>(journal, "survivor");
    scenes.KeepAlive(survivor);
    // This step lets the survivor and the main recorder start, so that their Start lines are
    // cleared below and do not mix with the hooks of the reload.
    runtime.Step();
    journal.clear();

    scenes.LoadScene("Main");
    runtime.Step();
    EXPECT_THAT(journal, ElementsAre("main.OnDisable", "main.OnDestroy", "main.Awake", "main.OnEnable"));
    // The scene holding the survivor is not counted, so one scene remains after the replacement.
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(survivor.GetScene().Name(), "KeepAlive");
    EXPECT_THAT(runtime.FindObjectsOfType<Recorder>(), ::testing::Contains(survivor.GetComponent<Recorder>()))
        << "look-ups include the keep-alive scene";
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorNotACrash) {
    LogCapture log;
    auto operation = scenes.LoadScene("v3-Stage-99", LoadSceneMode::Additive);
    runtime.Step();
    // The caller still gets an operation to query, but it does not become done.
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(scenes.SceneCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "v3-Stage-99"));
}

TEST_F(SceneManagerTest, SceneSourceAnswersUnregisteredNames) {
    scenes.SetSceneSource([](const std::string& name) -> std::optional<SceneBuilder> {
        if (name != "FromFile") {
            // An empty result says that the source does not know the name, and CanLoad then
            // answers false.
            return std::nullopt;
        }
        return [](Scene& scene) { scene.CreateObject("Level"); };
    });
    EXPECT_TRUE(scenes.CanLoad("FromFile"));
    EXPECT_FALSE(scenes.CanLoad("Missing"));
    scenes.LoadScene("FromFile");
    runtime.Step();
    EXPECT_NE(scenes.ActiveScene()->FindRoot("Level"), nullptr);
}

}  // namespace
}  // namespace engine
