// Running along a surface: the forward direction projected on it, for flat ground, a slope, a
// normal of any length and the zero normal of a probe that found nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/character/PlaneProjection.h"

namespace game {
namespace {

using engine::Vec3;

struct ProjectionCase {
    Vec3 normal;
    Vec3 expected;
};

class PlaneProjectionTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(PlaneProjectionTest, TakesAwayThePartAlongTheNormal) {
    const Vec3 projected = ProjectOnPlane(engine::axis::Forward, GetParam().normal);
    EXPECT_NEAR(glm::distance(projected, GetParam().expected), 0.0f, 1e-6f);
}

// A 30-degree slope rising ahead: the run follows it at cos 30 of the speed.
const float Cos30 = std::cos(glm::radians(30.0f));
const float Sin30 = 0.5f;

INSTANTIATE_TEST_SUITE_P(Surfaces, PlaneProjectionTest,
                         ::testing::Values(ProjectionCase{{0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
                                           ProjectionCase{{0.0f, 3.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
                                           ProjectionCase{{0.0f, Cos30, -Sin30},
                                                          {0.0f, Sin30* Cos30, Cos30* Cos30}},
                                           ProjectionCase{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
                                           ProjectionCase{{0.0f, 1e-30f, 0.0f}, {0.0f, 0.0f, 1.0f}}));

}  // namespace
}  // namespace game
