#include "game/character/HumanoidMeshes.h"

#include <gtest/gtest.h>

#include <functional>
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

// Seen from afar a part must keep its outline, so each coarser cut is a closed solid just as tall
// and wide as the full one, with the same muscle shape, and fewer triangles than the cut before.
TEST(HumanoidMeshesTest, CoarserCutsKeepTheOutlineAndTheShapeWithFewerTriangles) {
    const std::function<std::shared_ptr<engine::Mesh>(HumanoidDetail)> parts[] = {
        [](HumanoidDetail detail) { return HeadMesh(0.2f, 0.1f, detail); },
        [](HumanoidDetail detail) { return LimbMesh(0.5f, 0.1f, 0.05f, 0.1f, detail); },
    };
    for (const auto& make : parts) {
        const std::shared_ptr<engine::Mesh> full = make(HumanoidDetail::Full);
        const engine::Vec3 fullExtent = engine::testing::Extent(*full);
        std::shared_ptr<engine::Mesh> finer = full;
        for (const HumanoidDetail detail : {HumanoidDetail::Distant, HumanoidDetail::Far}) {
            SCOPED_TRACE(full->name + (detail == HumanoidDetail::Far ? " far" : " distant"));
            const std::shared_ptr<engine::Mesh> cut = make(detail);
            EXPECT_TRUE(engine::testing::IsClosed(*cut));
            EXPECT_LT(cut->indices.size(), finer->indices.size());
            const engine::Vec3 extent = engine::testing::Extent(*cut);
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_NEAR(extent[axis], fullExtent[axis], fullExtent[axis] * 0.01f) << "axis " << axis;
            }
            ASSERT_EQ(cut->BlendShapeCount(), 1);
            EXPECT_EQ(cut->GetBlendShapeIndex(MUSCLE_SHAPE), 0);
            EXPECT_NEAR(glm::length(cut->blendShapes.front().deltaPositions.front()), 0.1f, 1e-5f);
            finer = cut;
        }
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
