#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/gfx/DrawQueue.h"
#include "engine/render/Material.h"

namespace engine::gfx {
namespace {

// Batching only compares meshes, so stand-ins that are never drawn will do.
const GpuMesh* FakeMesh(std::uintptr_t n) {
    // Distinct nonzero numbers give distinct non-null addresses 64 bytes apart, so 1 becomes 64
    // and 2 becomes 128. They must not be dereferenced.
    return reinterpret_cast<const GpuMesh*>(n * 64);
}

TEST(SurfaceTest, MaterialPicksModeQueueAndCutoff) {
    struct Case {
        float mode;
        int queue;
        SurfaceMode expectedMode;
        int expectedQueue;
    };
    // With ShaderQueue the mode chooses the queue, while an explicit queue wins over it: Fade at
    // 2450 stays at 2450. A queue of 9000 is clamped to 5000. Modes that match no known value,
    // here 7, -1 and NaN, fall back to opaque.
    const Case cases[] = {
        {0.0f, Material::ShaderQueue, SurfaceMode::Opaque, 2000},
        {1.0f, Material::ShaderQueue, SurfaceMode::Cutout, 2450},
        {2.0f, Material::ShaderQueue, SurfaceMode::Fade, 3000},
        {3.0f, Material::ShaderQueue, SurfaceMode::Transparent, 3000},
        {2.0f, 2450, SurfaceMode::Fade, 2450},
        {1.0f, 9000, SurfaceMode::Cutout, 5000},
        {7.0f, Material::ShaderQueue, SurfaceMode::Opaque, 2000},
        {-1.0f, Material::ShaderQueue, SurfaceMode::Opaque, 2000},
        {std::numeric_limits<float>::quiet_NaN(), Material::ShaderQueue, SurfaceMode::Opaque, 2000},
    };
    for (const Case& c : cases) {
        Material material;
        material.SetFloat("_Mode", c.mode);
        material.SetRenderQueue(c.queue);
        const Surface surface = Surface::Of(&material);
        EXPECT_EQ(surface.mode, c.expectedMode) << "mode " << c.mode;
        EXPECT_EQ(surface.queue, c.expectedQueue) << "mode " << c.mode << ", queue " << c.queue;
    }

    Material cutout;
    // With no cutoff set on the material, 0.5 is expected.
    cutout.SetFloat("_Mode", 1.0f);
    EXPECT_EQ(Surface::Of(&cutout).cutoff, 0.5f);
    cutout.SetFloat("_Cutoff", 0.8f);
    // Alpha 0.7 would pass the default cutoff of 0.5 but falls below 0.8, so the surface counts as
    // invisible.
    cutout.SetMainColor(Color::Red().WithAlpha(0.7f));
    EXPECT_EQ(Surface::Of(&cutout).cutoff, 0.8f);
    EXPECT_FALSE(Surface::Of(&cutout).Visible());

    // A null material is accepted and gives an opaque white surface.
    const Surface none = Surface::Of(nullptr);
    EXPECT_EQ(none.mode, SurfaceMode::Opaque);
    EXPECT_EQ(none.color, Color::White());
}

// Cutout is expected to vanish at alpha zero as well as the two blended modes; opaque alone
// ignores alpha.
TEST(SurfaceTest, OnlyBlendedSurfacesVanishAtAlphaZero) {
    const std::pair<SurfaceMode, bool> cases[] = {{SurfaceMode::Opaque, true},
                                                  {SurfaceMode::Cutout, false},
                                                  {SurfaceMode::Fade, false},
                                                  {SurfaceMode::Transparent, false}};
    for (auto [mode, visible] : cases) {
        Surface surface;
        surface.mode = mode;
        surface.color = Color::Red().WithAlpha(0.0f);
        EXPECT_EQ(surface.Visible(), visible) << static_cast<int>(mode);
    }
}

// A negative queue asks for the mode's default. Every mode but opaque then gets TransparentQueue,
// so a cutout item needs its queue passed in.
DrawItem Item(std::uintptr_t mesh, SurfaceMode mode, float depth, int queue = -1) {
    DrawItem item;
    item.mesh = FakeMesh(mesh);
    item.surface.mode = mode;
    item.surface.queue = queue >= 0                    ? queue
                         : mode == SurfaceMode::Opaque ? Surface::OpaqueQueue
                                                       : Surface::TransparentQueue;
    item.depth = depth;
    return item;
}

TEST(DrawQueueTest, OpaqueObjectsGroupByMeshAndModeWhateverTheOrderTheyCameIn) {
    DrawQueue queue;
    // Meshes 1 and 2 alternate, so without sorting no two neighbours could share a batch. The
    // colours all differ, which must not split a batch either.
    for (int i = 0; i < 6; ++i) {
        DrawItem item =
            Item(static_cast<std::uintptr_t>(1 + i % 2), SurfaceMode::Opaque, static_cast<float>(i));
        item.surface.color = Color{static_cast<float>(i) / 6.0f, 0.0f, 0.0f, 1.0f};
        queue.Add(item);
    }
    // Same mesh as half of the opaque items, yet its mode and later queue put it in a third batch
    // of its own.
    queue.Add(Item(1, SurfaceMode::Cutout, 1.0f, Surface::CutoutQueue));
    queue.Build();
    ASSERT_EQ(queue.Batches().size(), 3u);
    EXPECT_EQ(queue.Batches()[0].count, 3u);
    EXPECT_EQ(queue.Batches()[1].count, 3u);
    // A batch's first is an index into Items as ordered by Build.
    EXPECT_EQ(queue.Items()[queue.Batches()[2].first].surface.queue, Surface::CutoutQueue);
}

TEST(DrawQueueTest, OpaqueGroupsFollowTheMeshOrderNotWhereTheMeshesLieInMemory) {
    DrawQueue queue;
    DrawItem low = Item(1, SurfaceMode::Opaque, 1.0f);
    DrawItem high = Item(2, SurfaceMode::Opaque, 2.0f);
    low.meshOrder = 20;
    high.meshOrder = 10;
    queue.Add(low);
    queue.Add(high);
    queue.Build();
    ASSERT_EQ(queue.Items().size(), 2u);
    EXPECT_EQ(queue.Items()[0].meshOrder, 10u) << "the mesh made first draws first, wherever it lies";
}

TEST(DrawQueueTest, SeeThroughObjectsDrawFarToNearAfterTheOpaqueWorld) {
    DrawQueue queue;
    queue.Add(Item(1, SurfaceMode::Fade, 5.0f));
    queue.Add(Item(1, SurfaceMode::Fade, 20.0f));
    queue.Add(Item(9, SurfaceMode::Opaque, 50.0f));
    queue.Add(Item(2, SurfaceMode::Fade, 10.0f));
    queue.Add(Item(2, SurfaceMode::Fade, 12.0f));
    queue.Build();
    std::vector<float> depths;
    for (const DrawItem& item : queue.Items()) {
        depths.push_back(item.depth);
    }
    EXPECT_EQ(depths, (std::vector<float>{50.0f, 20.0f, 12.0f, 10.0f, 5.0f}));
    // Neighbours in that order share a draw when they share a mesh; the far and near box do not.
    ASSERT_EQ(queue.Batches().size(), 4u);
    // The batches are 50, then 20, then 12 with 10, then 5. Joining 20 and 5, which share mesh 1,
    // would break the far-to-near order.
    EXPECT_EQ(queue.Batches()[2].count, 2u);
}

}  // namespace
}  // namespace engine::gfx
