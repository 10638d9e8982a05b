/*
 * Tests the easing curves first as plain functions and then through tweens. Evaluate is checked at
 * both ends of every curve in the loop's range and against known values in between. The last test
 * uses the fixture's tween library to show when a default ease is picked up.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "engine/tween/Ease.h"

namespace engine::testing {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The bound assumes that OutBounce is the last enumerator; an ease placed after it would go
    // untested until the bound is moved.
    for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        // Exact equality, since a tween must land on its end value and not merely near it.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << "ease " << i;
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << "ease " << i;
        // Just inside the ends the curves must already be close to them (no jump at either end).
        EXPECT_NEAR(Evaluate(ease, 1e-6), 0.0, 1e-2) << "ease " << i;
        EXPECT_NEAR(Evaluate(ease, 1.0 - 1e-6), 1.0, 1e-2) << "ease " << i;
    }
}

TEST(EaseTest, KnownValuesInside) {
    struct Case {
        Ease ease;
        double t;
        double expected;
    };
    // InOut curves are sampled in either half, and OutBounce at 0.2, 0.5 and 0.9 falls into three
    // different arcs. The Back curves leave the 0 to 1 range on purpose. InOutQuart at 0.75, for
    // example, is 1 - 8 * 0.25^4 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.3, 0.3},           {Ease::InQuad, 0.5, 0.25},
        {Ease::OutQuad, 0.5, 0.75},         {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InOutQuad, 0.75, 0.875},     {Ease::InCubic, 0.5, 0.125},
        {Ease::OutCubic, 0.5, 0.875},       {Ease::InOutCubic, 0.25, 0.0625},
        {Ease::InQuart, 0.5, 0.0625},       {Ease::OutQuart, 0.5, 0.9375},
        {Ease::InOutQuart, 0.75, 0.96875},  {Ease::InCirc, 0.6, 0.2},
        {Ease::OutCirc, 0.4, 0.8},          {Ease::InOutCirc, 0.5, 0.5},
        {Ease::InSine, 0.5, 0.2928932},     {Ease::OutSine, 0.5, 0.7071068},
        {Ease::InOutSine, 0.25, 0.1464466}, {Ease::InBack, 0.5, -0.0876975},
        {Ease::OutBack, 0.5, 1.0876975},    {Ease::InOutBack, 0.5, 0.5},
        {Ease::InOutBack, 0.2, -0.0925557}, {Ease::OutBounce, 0.5, 0.765625},
        {Ease::OutBounce, 0.2, 0.3025},     {Ease::OutBounce, 0.9, 0.988125},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

using DefaultEaseTest = TweenFixture;

TEST_F(DefaultEaseTest, TweensWithoutAnEaseTakeTheLibrarySetting) {
    float outQuad = 0.0f;
    float linear = 0.0f;
    float chosen = 0.0f;
    EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);
    tweens.To<float>([&] { return outQuad; }, [&](float v) { outQuad = v; }, 1.0f, 1.0f);
    tweens.To<float>([&] { return chosen; }, [&](float v) { chosen = v; }, 1.0f, 1.0f).SetEase(Ease::InQuad);
    // Changed after the first tween was created but before any frame has run. That tween still
    // reads 0.75 at half time, which is OutQuad, so the default is taken at creation and not when
    // playing starts.
    tweens.SetDefaultEase(Ease::Linear);
    tweens.To<float>([&] { return linear; }, [&](float v) { linear = v; }, 1.0f, 1.0f);
    StepTo(0.5);
    EXPECT_EQ(outQuad, 0.75f);
    EXPECT_EQ(chosen, 0.25f);
    EXPECT_EQ(linear, 0.5f);
}

}  // namespace
}  // namespace engine::testing
