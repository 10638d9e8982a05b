/*
 * Tests ObjectVanish, which waits for a delay, fades the materials of an object and its children
 * to zero alpha over a duration, and can then destroy the object. The fixture shares one material
 * asset between the coin and a bystander, so the tests can tell whether the fade touches only the
 * coin's own instances. DestroyCounter counts OnDestroy calls, and RunFor moves time to chosen
 * points before, during and after the fade.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "game/frame/ObjectVanish.h"

namespace game {
namespace {

class DestroyCounter : public engine::Behaviour {
public:
    explicit DestroyCounter(int& count) : count_(count) {}

protected:
    void OnDestroy() override { ++count_; }

private:
    int& count_;
};

// A coin-like object: a mesh renderer with two slots on the root and a skinned mesh on a child, all
// drawn with one shared asset that a bystander object uses too.
class ObjectVanishTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::Scene& scene = runtime.Scenes().CreateScene("Test");
    std::shared_ptr<engine::Material> asset = engine::Material::Create("gold", "Standard");
    engine::SceneObject& coin = scene.CreateObject("coin");
    // Members are initialised in declaration order, so the runtime, scene, asset and coin must
    // stay above the renderers that use them.
    engine::MeshRenderer& mesh = coin.AddComponent<engine::MeshRenderer>(
        nullptr, engine::Renderer::MaterialList{asset, engine::Material::Create("rim", "Standard")});
    engine::SkinnedMeshRenderer& skin = coin.CreateChild("skin").AddComponent<engine::SkinnedMeshRenderer>(
        nullptr, engine::Renderer::MaterialList{asset});
    engine::MeshRenderer& bystander =
        scene.CreateObject("bystander")
            .AddComponent<engine::MeshRenderer>(nullptr, engine::Renderer::MaterialList{asset});
    ObjectVanish& vanish = coin.AddComponent<ObjectVanish>();
    int destroyed = 0;

    void SetUp() override { coin.AddComponent<DestroyCounter>(destroyed); }

    // Reads the renderers anew at each call, since their slots hold different materials once the
    // fade has begun.
    std::vector<std::shared_ptr<engine::Material>> CoinMaterials() const {
        auto materials = mesh.SharedMaterials();
        materials.push_back(skin.SharedMaterial());
        return materials;
    }
};

TEST_F(ObjectVanishTest, FadesItsOwnMaterialInstancesLinearlyAfterTheDelayThenDestroysOnce) {
    vanish.Vanish(0.6f, 0.3f, true);
    runtime.RunFor(0.25);
    for (const auto& material : CoinMaterials()) {
        EXPECT_NE(material->GetFloat("_Mode"), 2.0f) << "nothing changes during the delay";
    }

    // 0.25 + 0.35 = 0.6 s in total, less the 0.3 s delay, leaves 0.3 s of the 0.6 s fade, hence
    // alpha 0.5. The tolerance allows for whole frames: one frame of 1/60 s moves alpha by about
    // 0.03.
    runtime.RunFor(0.35);  // halfway through the fade
    for (const auto& material : CoinMaterials()) {
        EXPECT_NE(material, asset) << "the coin fades its own instances";
        EXPECT_EQ(material->GetFloat("_Mode"), 2.0f);
        EXPECT_EQ(material->RenderQueue(), 3000);
        EXPECT_NEAR(material->MainColor().a, 0.5f, 0.05f);
    }
    EXPECT_EQ(asset->MainColor().a, 1.0f);
    EXPECT_EQ(bystander.SharedMaterial(), asset);

    engine::Ref<engine::SceneObject> coinRef(coin);
    runtime.RunFor(0.4);
    EXPECT_FALSE(coinRef);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(asset->GetFloat("_Mode"), 0.0f);
}

TEST_F(ObjectVanishTest, WithoutDestroyTheObjectStaysFullyFaded) {
    vanish.Vanish(0.2f, 0.0f, false);
    runtime.RunFor(1.0);
    ASSERT_EQ(destroyed, 0);
    for (const auto& material : CoinMaterials()) {
        EXPECT_EQ(material->MainColor().a, 0.0f);
    }
}

TEST_F(ObjectVanishTest, DeactivationDuringTheDelayCancelsTheVanish) {
    vanish.Vanish(0.2f, 0.5f, true);
    runtime.RunFor(0.2);
    coin.SetActive(false);
    coin.SetActive(true);
    runtime.RunFor(2.0);
    EXPECT_EQ(destroyed, 0);
    // Still the shared asset, so no instance was made for a vanish that never got past its delay.
    EXPECT_EQ(mesh.SharedMaterial(), asset);
}

TEST_F(ObjectVanishTest, ObjectWithNothingToFadeIsStillDestroyedAfterTheDuration) {
    engine::SceneObject& empty = scene.CreateObject("empty");
    int emptyDestroyed = 0;
    empty.AddComponent<DestroyCounter>(emptyDestroyed);
    empty.AddComponent<ObjectVanish>().Vanish(0.5f, 0.0f, true);
    // With no renderer to fade, the duration still counts: the object must survive 0.4 s and be
    // gone by 0.6 s, as the limit is 0.5 s.
    runtime.RunFor(0.4);
    EXPECT_EQ(emptyDestroyed, 0);
    runtime.RunFor(0.2);
    EXPECT_EQ(emptyDestroyed, 1);
}

}  // namespace
}  // namespace game
