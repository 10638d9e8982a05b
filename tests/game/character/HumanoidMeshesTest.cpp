#include "game/character/HumanoidMeshes.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/engine/support/MeshChecks.h"

namespace game {
namespace {

TEST(HumanoidMeshesTest, PartsAreClosedSolidsOfTheirSize) {
    const float pi = std::numbers::pi_v<float>;
    const engine::testing::Solid parts[] = {
        {"torso",
         [] {
             return TorsoMesh({0.6f, 0.8f, 0.4f});
         },
         0.05f,
         0.6f * 0.8f * 0.4f,
         {0.6f, 0.8f, 0.4f}},
        {"head", [] { return HeadMesh(0.2f); }, 0.02f, 0.05f, {0.4f, 0.46f, 0.4f}},
        {"limb", [] { return LimbMesh(0.5f, 0.1f, 0.05f); }, 0.005f, pi * 0.01f * 0.5f, {0.2f, 0.5f, 0.2f}},
    };
    for (const engine::testing::Solid& part : parts) {
        engine::testing::ExpectSolid(part);
    }
}

// Seen from afar a part must keep its outline, so the distant cut is a closed solid just as tall
// and wide as the full one, with the same muscle shape, and fewer triangles.
TEST(HumanoidMeshesTest, DistantCutsKeepTheOutlineAndTheShapeWithFewerTriangles) {
    constexpr HumanoidDetail Distant = HumanoidDetail::Distant;
    const std::pair<std::shared_ptr<engine::Mesh>, std::shared_ptr<engine::Mesh>> cuts[] = {
        {TorsoMesh({0.6f, 0.8f, 0.4f}, 0.1f), TorsoMesh({0.6f, 0.8f, 0.4f}, 0.1f, Distant)},
        {HeadMesh(0.2f, 0.1f), HeadMesh(0.2f, 0.1f, Distant)},
        {LimbMesh(0.5f, 0.1f, 0.05f, 0.1f), LimbMesh(0.5f, 0.1f, 0.05f, 0.1f, Distant)},
    };
    for (const auto& [full, distant] : cuts) {
        SCOPED_TRACE(full->name);
        EXPECT_TRUE(engine::testing::IsClosed(*distant));
        EXPECT_LT(distant->indices.size(), full->indices.size());
        const engine::Vec3 fullExtent = engine::testing::Extent(*full);
        const engine::Vec3 distantExtent = engine::testing::Extent(*distant);
        EXPECT_NEAR(distantExtent.x, fullExtent.x, fullExtent.x * 0.01f);
        EXPECT_NEAR(distantExtent.y, fullExtent.y, fullExtent.y * 0.01f);
        ASSERT_EQ(distant->BlendShapeCount(), 1);
        EXPECT_EQ(distant->GetBlendShapeIndex(MUSCLE_SHAPE), 0);
        EXPECT_NEAR(glm::length(distant->blendShapes.front().deltaPositions.front()), 0.1f, 1e-5f);
    }
}

// The muscle modifier drives the shape by index 0, so it must be the first and only one, and the
// muscle amount is how far the surface moves at full weight.
TEST(HumanoidMeshesTest, MuscleShapeComesFirstAndMovesTheSurfaceByTheMuscleAmount) {
    const std::shared_ptr<engine::Mesh> parts[] = {TorsoMesh({0.6f, 0.8f, 0.4f}, 0.1f), HeadMesh(0.2f, 0.1f),
                                                   LimbMesh(0.5f, 0.1f, 0.05f, 0.1f)};
    for (const std::shared_ptr<engine::Mesh>& part : parts) {
        SCOPED_TRACE(part->name);
        ASSERT_EQ(part->BlendShapeCount(), 1);
        EXPECT_EQ(part->GetBlendShapeIndex(MUSCLE_SHAPE), 0);
        for (const engine::Vec3& delta : part->blendShapes.front().deltaPositions) {
            EXPECT_NEAR(glm::length(delta), 0.1f, 1e-5f);
        }
    }
}

}  // namespace
}  // namespace game
