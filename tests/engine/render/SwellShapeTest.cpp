#include "engine/render/SwellShape.h"

#include <gtest/gtest.h>

#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/support/MeshChecks.h"

namespace engine {
namespace {

// Each corner of a box is shared by three faces, so its smooth normal runs along the diagonal.
TEST(SwellShapeTest, SharedCornersMoveTogetherAlongTheirSmoothNormal) {
    const std::shared_ptr<Mesh> box = primitives::Box(Vec3{2.0f});
    AddSwellShape(*box, "Swell", 0.3f);

    ASSERT_EQ(box->BlendShapeCount(), 1);
    EXPECT_EQ(box->GetBlendShapeIndex("Swell"), 0);
    const BlendShape& swell = box->blendShapes.front();
    ASSERT_EQ(swell.deltaPositions.size(), box->positions.size());
    for (size_t v = 0; v < box->positions.size(); ++v) {
        EXPECT_LT(glm::distance(swell.deltaPositions[v], glm::normalize(box->positions[v]) * 0.3f), 1e-5f)
            << "vertex " << v;
    }
}

TEST(SwellShapeTest, AtFullWeightTheSolidStaysClosedAndGrows) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Body");
    for (const std::shared_ptr<Mesh>& solid : {primitives::Sphere(0.5f), primitives::Capsule(0.3f, 1.0f)}) {
        SCOPED_TRACE(solid->name);
        AddSwellShape(*solid, "Swell", 0.1f);
        auto& body = scene.CreateObject("Part").AddComponent<SkinnedMeshRenderer>(solid);
        body.SetBlendShapeWeight(0, SkinnedMeshRenderer::FullShapeWeight);
        Mesh swollen;
        body.BakeMesh(swollen);
        EXPECT_TRUE(testing::IsClosed(swollen));
        EXPECT_GT(testing::Volume(swollen), testing::Volume(*solid) * 1.2f);
    }
}

// A later shape is appended, so the indices of the shapes already there stay as they were.
TEST(SwellShapeTest, AddsAfterTheShapesAlreadyThere) {
    const std::shared_ptr<Mesh> sphere = primitives::Sphere();
    AddSwellShape(*sphere, "First", 0.1f);
    AddSwellShape(*sphere, "Second", 0.2f);
    EXPECT_EQ(sphere->GetBlendShapeIndex("First"), 0);
    EXPECT_EQ(sphere->GetBlendShapeIndex("Second"), 1);
}

}  // namespace
}  // namespace engine
