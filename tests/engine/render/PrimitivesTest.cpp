/*
 * Judges generated meshes by measuring them, not by comparing stored vertices. Helpers work out
 * enclosed volume, edge pairing, normals and overall size, and one table of solids is run through
 * all of them. The plane has a test of its own because it encloses nothing. The last test bakes
 * the muscle shape of three body parts through a SkinnedMeshRenderer and puts the result through
 * the same closedness and volume measures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <tuple>

#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

using Key = std::tuple<float, float, float>;
// Compares positions instead of indices, because faces that meet at a corner may each have their
// own vertex there. The match is exact: corners that differ by a rounding error count as separate
// and show up as a hole.
Key KeyOf(const Vec3& p) {
    return {p.x, p.y, p.z};
}

// The signed volume enclosed by the triangles: positive when every face winds outwards.
float Volume(const Mesh& mesh) {
    double volume = 0.0;
    // Written as i + 2 < size so that an empty list ends the loop at once; size() - 2 would wrap
    // round to a huge unsigned number.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3& a = mesh.positions[mesh.indices[i]];
        const Vec3& b = mesh.positions[mesh.indices[i + 1]];
        const Vec3& c = mesh.positions[mesh.indices[i + 2]];
        // Signed volume of the tetrahedron from the origin to this triangle: (1,0,0), (0,1,0),
        // (0,0,1) adds 1/6. Faces turned towards the origin subtract, so the parts outside the
        // solid cancel and the origin may lie anywhere. The sum means a volume only if the mesh is
        // closed.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

// Every edge, by the positions at its ends, is met once in each direction: no holes, no flaps.
bool IsClosed(const Mesh& mesh) {
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const Key from = KeyOf(mesh.positions[mesh.indices[i + e]]);
            // The remainder closes the triangle: 0 to 1, 1 to 2, 2 to 0.
            const Key to = KeyOf(mesh.positions[mesh.indices[i + (e + 1) % 3]]);
            ++edges[{from, to}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // Two neighbours with the same winding walk their shared edge in opposite directions. A
        // missing way back is a hole, and a count of 2 means a flipped neighbour or a doubled
        // face. A mesh without triangles passes, so callers check for that themselves.
        if (count != 1 || back == edges.end() || back->second != 1) {
            return false;
        }
    }
    return true;
}

// Each vertex carries the unit normal of the face it belongs to, pointing the way the face winds.
bool NormalsMatchFaces(const Mesh& mesh) {
    // Comes first because the loop looks up normals with indices meant for positions.
    if (mesh.normals.size() != mesh.positions.size()) {
        return false;
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i];
        const Vec3 face = glm::normalize(glm::cross(mesh.positions[mesh.indices[i + 1]] - mesh.positions[a],
                                                    mesh.positions[mesh.indices[i + 2]] - mesh.positions[a]));
        for (int k = 0; k < 3; ++k) {
            // A cosine of 0.999 allows about 2.5 degrees. Normals smoothed across coarse facets
            // would fail, so faces at an angle to each other need separate vertices.
            if (glm::dot(mesh.normals[mesh.indices[i + k]], face) < 0.999f) {
                return false;
            }
        }
    }
    return true;
}

Vec3 Extent(const Mesh& mesh) {
    // Starts inside out, so the first position replaces both corners.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{-std::numeric_limits<float>::max()};
    for (const Vec3& p : mesh.positions) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return high - low;
}

// Area of a regular polygon with its corners on the circle, as a fan of equal triangles. Radius
// 0.5 and 12 sides give 0.5 * 12 * 0.25 * sin 30° = 0.75, which is where the cylinder's volume
// bounds come from.
float PolygonArea(float radius, int sides) {
    return 0.5f * static_cast<float>(sides) * radius * radius *
           std::sin(2.0f * std::numbers::pi_v<float> / sides);
}

struct Solid {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    float minVolume;
    float maxVolume;
    Vec3 extent;
};

TEST(PrimitivesTest, SolidsAreClosedWindOutwardsAndHaveTheirSize) {
    // Used by the last row, where a radius that is not a number, a negative height and zero sides
    // must still give a closed solid, about 1 wide and 0.001 high.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float pi = std::numbers::pi_v<float>;
    // Flat-sided solids get tight bounds around their exact volume. Rounded ones are cut from
    // facets inside the true surface, so the ideal volume is the upper bound and a fraction of it
    // the lower. For the gear, 0.64 is the square of 1.0 - 0.2, the radius at the foot of the
    // teeth. The round capsule asks for less height than its own diameter and must come out as a
    // sphere 1 across.
    const Solid solids[] = {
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
        {"plate disc",
         [] { return primitives::PlateDisc(1.0f, 0.25f, 0.2f, 16); },
         (PolygonArea(1.0f, 16) - PolygonArea(0.25f, 16)) * 0.2f - 1e-4f,
         (PolygonArea(1.0f, 16) - PolygonArea(0.25f, 16)) * 0.2f + 1e-4f,
         {2.0f, 0.2f, 2.0f}},
        {"gear",
         [] { return primitives::Gear(1.0f, 0.2f, 0.3f, 10); },
         pi * 0.64f * 0.3f * 0.9f,
         pi * 0.3f,
         {2.0f, 0.3f, 2.0f}},
        {"gem", [] { return primitives::Gem(0.5f, 0.8f, 8); }, 0.05f, pi * 0.25f * 0.8f, {1.0f, 0.8f, 1.0f}},
        {"torso",
         [] {
             return primitives::Torso({0.6f, 0.8f, 0.4f});
         },
         0.05f,
         0.6f * 0.8f * 0.4f,
         {0.6f, 0.8f, 0.4f}},
        {"head", [] { return primitives::Head(0.2f); }, 0.02f, 0.05f, {0.4f, 0.46f, 0.4f}},
        {"limb",
         [] { return primitives::Limb(0.5f, 0.1f, 0.05f); },
         0.005f,
         pi * 0.01f * 0.5f,
         {0.2f, 0.5f, 0.2f}},
        {"unusable sizes",
         [nan] { return primitives::Cylinder(nan, -2.0f, 0); },
         0.0f,
         1.0f,
         {1.0f, 0.001f, 1.0f}},
    };
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        const std::shared_ptr<Mesh> mesh = solid.make();
        // Has to stop the test here: a mesh with no triangles would pass the closedness and normal
        // checks without being tested.
        ASSERT_FALSE(mesh->indices.empty());
        EXPECT_EQ(mesh->indices.size() % 3, 0u);
        EXPECT_TRUE(IsClosed(*mesh));
        EXPECT_TRUE(NormalsMatchFaces(*mesh));
        const float volume = Volume(*mesh);
        EXPECT_GE(volume, solid.minVolume);
        EXPECT_LE(volume, solid.maxVolume);
        const Vec3 extent = Extent(*mesh);
        for (int axis = 0; axis < 3; ++axis) {
            // Two per cent plus a millimetre-sized constant: facets may fall slightly short of the
            // nominal radius, and the constant keeps very thin solids from getting almost no
            // tolerance. A size of 2 may be off by 0.041.
            EXPECT_NEAR(extent[axis], solid.extent[axis], solid.extent[axis] * 0.02f + 1e-3f)
                << "axis " << axis;
        }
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

TEST(PrimitivesTest, HumanoidPartsSwellEvenlyWithTheMuscleShape) {
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Body");
    // The last argument of each call, 0.1, is the distance the muscle shape moves a vertex at full
    // weight, as checked below.
    const std::shared_ptr<Mesh> parts[] = {primitives::Torso({0.6f, 0.8f, 0.4f}, 0.1f),
                                           primitives::Head(0.2f, 0.1f),
                                           primitives::Limb(0.5f, 0.1f, 0.05f, 0.1f)};
    for (const std::shared_ptr<Mesh>& part : parts) {
        SCOPED_TRACE(part->name);
        ASSERT_EQ(part->BlendShapeCount(), 1);
        // The weight is set by index 0 further down, so the shape has to be found there.
        EXPECT_EQ(part->GetBlendShapeIndex(primitives::MuscleShape), 0);
        const BlendShape& muscle = part->blendShapes.front();
        ASSERT_EQ(muscle.deltaPositions.size(), part->positions.size());
        std::map<Key, Vec3> moveOf;
        for (size_t v = 0; v < part->positions.size(); ++v) {
            EXPECT_NEAR(glm::length(muscle.deltaPositions[v]), 0.1f, 1e-5f);
            // Corners shared by several faces move together, so the faces stay joined.
            const auto [it, first] = moveOf.emplace(KeyOf(part->positions[v]), muscle.deltaPositions[v]);
            // emplace keeps an existing entry, so the iterator gives the move of the first vertex
            // seen at this position. That first vertex is merely compared with itself.
            EXPECT_LT(glm::distance(it->second, muscle.deltaPositions[v]), 1e-6f);
        }

        auto& body = scene.CreateObject("Part").AddComponent<SkinnedMeshRenderer>(part);
        body.SetBlendShapeWeight(0, SkinnedMeshRenderer::FullShapeWeight);
        Mesh swollen;
        body.BakeMesh(swollen);
        // Closedness compares positions exactly, so corners that coincided before the bake must
        // also land on equal coordinates after it.
        EXPECT_TRUE(IsClosed(swollen));
        // Also catches moves that point inwards, which have the right length but would shrink the
        // part.
        EXPECT_GT(Volume(swollen), Volume(*part) * 1.2f);
    }
}

}  // namespace
}  // namespace engine
