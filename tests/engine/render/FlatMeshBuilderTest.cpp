#include "engine/render/FlatMeshBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Degenerate input is outside data for the game's procedural meshes: it must add nothing rather
// than read past a profile or make faces of no area.
TEST(FlatMeshBuilderTest, DegenerateInputAddsNothing) {
    struct Case {
        const char* name;
        void (*build)(FlatMeshBuilder&);
    };
    const Case cases[] = {
        {"empty profile", [](FlatMeshBuilder& b) { b.Lathe({}, 8, false); }},
        {"one-point profile",
         [](FlatMeshBuilder& b) {
             b.Lathe({{1.0f, 0.0f}}, 8, true);
         }},
        {"two segments",
         [](FlatMeshBuilder& b) {
             b.Lathe({{1.0f, 0.0f}, {1.0f, 1.0f}}, 2, false);
         }},
        {"repeated corners",
         [](FlatMeshBuilder& b) {
             b.Polygon({Vec3{0.0f}, Vec3{0.0f}, {1.0f, 0.0f, 0.0f}}, {0.0f, 1.0f, 0.0f});
         }},
        {"corners on a line",
         [](FlatMeshBuilder& b) {
             b.Polygon({Vec3{0.0f}, {1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, {0.0f, 1.0f, 0.0f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlatMeshBuilder builder("Degenerate");
        c.build(builder);
        const std::shared_ptr<Mesh> mesh = builder.Finish();
        EXPECT_TRUE(mesh->positions.empty());
        EXPECT_TRUE(mesh->indices.empty());
    }
}

}  // namespace
}  // namespace engine
