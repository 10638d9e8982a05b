#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "game/course/PlateFitEffect.h"
#include "game/course/PlateFitEffectTemplate.h"

namespace game {
namespace {

TEST(PlateFitEffectTest, SwellsAndFadesOnItsOwnMaterialThenGoes) {
    engine::Runtime runtime;
    runtime.Scenes().CreateScene("Main");
    engine::SceneObject& first = runtime.Instantiate(PlateFitEffectTemplate());
    engine::SceneObject& second = runtime.Instantiate(PlateFitEffectTemplate());
    // This reference can be tested after the object is destroyed, which the last check relies on.
    // The plain reference may not be used by then.
    const engine::Ref<engine::SceneObject> flash(first);
    auto* mesh = first.GetComponent<engine::MeshRenderer>();
    const float startAlpha = mesh->SharedMaterial()->MainColor().a;
    ASSERT_GT(startAlpha, 0.0f);

    first.GetComponent<PlateFitEffect>()->Play();
    runtime.RunFor(0.25);
    // Ease-in: a quarter of the fade at half its time.
    EXPECT_NEAR(mesh->GetMaterial()->MainColor().a, startAlpha * 0.75f, 0.02f);
    // The second flash was never played, so it must still show the alpha the first one started
    // with.
    EXPECT_EQ(second.GetComponent<engine::MeshRenderer>()->SharedMaterial()->MainColor().a, startAlpha)
        << "another flash keeps its colour";

    // Now 0.55 s in: the fade is over, but the object must still exist for its scale to be read.
    runtime.RunFor(0.3);
    EXPECT_NEAR(mesh->GetMaterial()->MainColor().a, 0.0f, 1e-6f);
    const engine::Vec3 scale = first.GetTransform().LocalScale();
    EXPECT_GT(scale.y, scale.x) << "it stretches most along the bar";
    EXPECT_LT(scale.y, 3.0f);

    runtime.RunFor(0.2);
    EXPECT_FALSE(flash) << "gone once it has grown";
}

}  // namespace
}  // namespace game
