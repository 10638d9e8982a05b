/*
 * Checks the ribbon that a Trail leaves behind a moving object. Time is driven by hand: the object
 * is shifted, the runtime steps, and the ribbon is read afterwards. Width and colour depend on age
 * alone and are checked without movement.
 */
#include <gtest/gtest.h>

#include "engine/render/Trail.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

class TrailTest : public ::testing::Test {
protected:
    TrailTest() {
        trail.SetTime(1.0f);
        trail.SetMinVertexDistance(0.5f);
    }

    // One frame with the object moved `dx` along X.
    void Move(float dx, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the step, so the trail sees the new position in that same
            // frame.
            object.GetTransform().Translate({dx, 0.0f, 0.0f});
            runtime.Step();
        }
    }

    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Course");
    SceneObject& object = scene.CreateObject("Barbell");
    Trail& trail = object.AddComponent<Trail>();
};

TEST_F(TrailTest, LaysPointsAsTheObjectMovesAndEndsAtTheObject) {
    // Twenty moves of 0.1 cover 2 units, enough for four points at a spacing of 0.5.
    Move(0.1f, 20);
    const std::vector<TrailPoint> ribbon = trail.Ribbon();
    ASSERT_GE(ribbon.size(), 4u);
    // Leaves out the last point, which follows the object itself and may be closer than the
    // minimum distance.
    for (size_t i = 1; i + 1 < ribbon.size(); ++i) {
        EXPECT_GE(glm::distance(ribbon[i].position, ribbon[i - 1].position), 0.5f - 1e-4f);
        EXPECT_GT(ribbon[i].time, ribbon[i - 1].time);
    }
    EXPECT_NEAR(ribbon.back().position.x, object.GetTransform().Position().x, 1e-5f);
}

TEST_F(TrailTest, PointsExpireAfterItsTime) {
    Move(0.1f, 20);
    runtime.RunFor(1.1);
    EXPECT_LT(trail.Ribbon().size(), 2u) << "a still object has no ribbon left to draw";
}

TEST_F(TrailTest, WithoutEmittingTheRibbonShrinksAway) {
    Move(0.1f, 20);
    trail.SetEmitting(false);
    const size_t before = trail.Ribbon().size();
    // The object keeps moving, so new points would appear if emission were still on.
    Move(0.1f, 30);
    EXPECT_LT(trail.Ribbon().size(), before);
    Move(0.1f, 40);
    EXPECT_TRUE(trail.Ribbon().empty());
}

TEST_F(TrailTest, SwitchingItOffForgetsTheRibbon) {
    Move(0.1f, 20);
    trail.SetEnabled(false);
    // Cleared at once, without waiting for a step.
    EXPECT_TRUE(trail.Ribbon().empty());
    trail.SetEnabled(true);
    // Turned back on far away, it does not draw a band across the jump.
    object.GetTransform().SetPosition({100.0f, 0.0f, 0.0f});
    Move(0.1f);
    EXPECT_LT(trail.Ribbon().size(), 2u);
}

TEST_F(TrailTest, WidthAndColourRunFromTheObjectToTheOldestPoint) {
    trail.SetWidths(1.0f, 0.2f);
    trail.SetColors(Color::White(), Color::Black().WithAlpha(0.0f));
    // The argument is an age in seconds, against a life of 1 s: 0.5 is halfway, (1.0 + 0.2) / 2 =
    // 0.6, and ages past the end keep the end width.
    EXPECT_FLOAT_EQ(trail.WidthAt(0.0), 1.0f);
    EXPECT_FLOAT_EQ(trail.WidthAt(0.5), 0.6f);
    EXPECT_FLOAT_EQ(trail.WidthAt(9.0), 0.2f);
    EXPECT_FLOAT_EQ(trail.ColorAt(0.5).r, 0.5f);
    EXPECT_FLOAT_EQ(trail.ColorAt(0.5).a, 0.5f);
    // A negative width is raised to 0.
    trail.SetWidths(-1.0f, 2.0f);
    EXPECT_FLOAT_EQ(trail.WidthAt(0.0), 0.0f);
}

}  // namespace
}  // namespace engine
