#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/Primitives.h"
#include "tests/engine/support/MeshChecks.h"

namespace engine {
namespace {

using testing::Extent;
using testing::NormalsMatchFaces;

TEST(PrimitivesTest, SolidsAreClosedWindOutwardsAndHaveTheirSize) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float pi = std::numbers::pi_v<float>;
    const testing::Solid solids[] = {
        {"box",
         [] {
             return primitives::Box({1.0f, 2.0f, 3.0f});
         },
         5.999f,
         6.001f,
         {1.0f, 2.0f, 3.0f}},
        {"cylinder",
         [] { return primitives::Cylinder(0.5f, 1.0f, 12); },
         0.7499f,
         0.7501f,
         {1.0f, 1.0f, 1.0f}},
        {"sphere", [] { return primitives::Sphere(1.0f, 16, 12); }, 0.85f * 4.0f / 3.0f * pi,
         4.0f / 3.0f * pi, Vec3{2.0f}},
        {"capsule",
         [] { return primitives::Capsule(0.5f, 2.0f); },
         0.8f * (pi * 0.25f + 4.0f / 3.0f * pi * 0.125f),
         pi * 0.25f + 4.0f / 3.0f * pi * 0.125f,
         {1.0f, 2.0f, 1.0f}},
        {"round capsule", [] { return primitives::Capsule(0.5f, 0.2f); }, 0.3f, 4.0f / 3.0f * pi * 0.125f,
         Vec3{1.0f}},
        {"gear",
         [] { return primitives::Gear(1.0f, 0.2f, 0.3f, 10); },
         pi * 0.64f * 0.3f * 0.9f,
         pi * 0.3f,
         {2.0f, 0.3f, 2.0f}},
        {"gem", [] { return primitives::Gem(0.5f, 0.8f, 8); }, 0.05f, pi * 0.25f * 0.8f, {1.0f, 0.8f, 1.0f}},
        {"unusable sizes",
         [nan] { return primitives::Cylinder(nan, -2.0f, 0); },
         0.0f,
         1.0f,
         {1.0f, 0.001f, 1.0f}},
    };
    for (const testing::Solid& solid : solids) {
        testing::ExpectSolid(solid);
    }
}

TEST(PrimitivesTest, PlaneFacesUp) {
    const std::shared_ptr<Mesh> plane = primitives::Plane({4.0f, 2.0f});
    EXPECT_TRUE(NormalsMatchFaces(*plane));
    for (const Vec3& normal : plane->normals) {
        EXPECT_EQ(normal, (Vec3{0.0f, 1.0f, 0.0f}));
    }
    // The plane lies flat, so its second size runs along Z.
    EXPECT_NEAR(Extent(*plane).x, 4.0f, 1e-6f);
    EXPECT_NEAR(Extent(*plane).z, 2.0f, 1e-6f);
}

}  // namespace
}  // namespace engine
