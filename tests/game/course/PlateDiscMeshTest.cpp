#include "game/course/PlateDiscMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "tests/engine/support/MeshChecks.h"

namespace game {
namespace {

float PolygonArea(float radius, int sides) {
    return 0.5f * static_cast<float>(sides) * radius * radius *
           std::sin(2.0f * std::numbers::pi_v<float> / static_cast<float>(sides));
}

TEST(PlateDiscMeshTest, RingIsAClosedSolidWithItsHole) {
    const float ring = (PolygonArea(1.0f, 16) - PolygonArea(0.25f, 16)) * 0.2f;
    engine::testing::ExpectSolid({"plate disc",
                                  [] { return PlateDiscMesh(1.0f, 0.25f, 0.2f, 16); },
                                  ring - 1e-4f,
                                  ring + 1e-4f,
                                  {2.0f, 0.2f, 2.0f}});
    // A hole as wide as the plate would leave no ring: it is kept inside the rim.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    engine::testing::ExpectSolid({"unusable sizes",
                                  [nan] { return PlateDiscMesh(1.0f, 2.0f, nan, 0); },
                                  1e-3f,
                                  0.1f * PolygonArea(1.0f, 20),
                                  {2.0f, 0.1f, 2.0f}});
}

}  // namespace
}  // namespace game
