#include "game/course/BiomeScenery.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec3;
using MeshPtr = std::shared_ptr<engine::Mesh>;
using MaterialPtr = std::shared_ptr<engine::Material>;

// Where the scenery begins: far enough behind the spawn point that the camera never sees its end.
constexpr float SceneryStartZ = -40.0f;
constexpr float Pi = std::numbers::pi_v<float>;

// A cone standing on the Y axis, base at -0.5 and point at +0.5, radius 0.5 (trees, peaks).
MeshPtr MakeCone(int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->name = "Cone";
    const auto face = [&](const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward) {
        Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
        const bool flip = glm::dot(normal, outward) < 0.0f;
        normal = flip ? -normal : normal;
        const auto first = static_cast<uint32_t>(mesh->positions.size());
        for (const Vec3& corner : {a, flip ? c : b, flip ? b : c}) {
            mesh->positions.push_back(corner);
            mesh->normals.push_back(normal);
        }
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2});
    };
    const Vec3 apex{0.0f, 0.5f, 0.0f};
    const Vec3 centre{0.0f, -0.5f, 0.0f};
    const auto rim = [&](int index) {
        const float angle = 2.0f * Pi * static_cast<float>(index) / static_cast<float>(segments);
        return Vec3{0.5f * std::cos(angle), -0.5f, 0.5f * std::sin(angle)};
    };
    for (int s = 0; s < segments; ++s) {
        const Vec3 a = rim(s);
        const Vec3 b = rim(s + 1);
        face(a, b, apex, Vec3{a.x + b.x, 0.0f, a.z + b.z});
        face(a, b, centre, Vec3{0.0f, -1.0f, 0.0f});
    }
    return mesh;
}

// Every shape and colour is made once and shared by all the scenery that uses it, across reloads.
struct Shapes {
    MeshPtr box = engine::primitives::Box();
    MeshPtr plane = engine::primitives::Plane({1.0f, 1.0f});
    MeshPtr disc = engine::primitives::Cylinder(0.5f, 1.0f, 14);
    MeshPtr octagon = engine::primitives::Cylinder(0.5f, 1.0f, 8);
    MeshPtr hexagon = engine::primitives::Cylinder(0.5f, 1.0f, 6);
    MeshPtr rock = engine::primitives::Sphere(0.5f, 6, 4);
    MeshPtr puff = engine::primitives::Sphere(0.5f, 8, 5);
    MeshPtr cone = MakeCone(7);
    MeshPtr gem = engine::primitives::Gem(0.5f, 1.0f, 6);
};

const Shapes& Shape() {
    static const Shapes shapes;
    return shapes;
}

const MaterialPtr& Paint(const std::string& name, int r, int g, int b) {
    static std::map<std::string, MaterialPtr> paints;
    MaterialPtr& paint = paints[name];
    if (!paint) {
        paint = engine::Material::Create("Scenery " + name, "Standard");
        paint->SetMainColor(Color::FromBytes(r, g, b));
    }
    return paint;
}

// Lays pieces out under the root from a fixed seed, so that every load shows the same place.
class Layout {
public:
    Layout(engine::SceneObject& root, uint32_t seed) : _root(root), _state(seed) {}

    // A number in [low, high).
    float Range(float low, float high) {
        _state = _state * 1664525u + 1013904223u;
        return low + (high - low) * static_cast<float>(_state >> 8) / 16777216.0f;
    }
    bool Chance(float share) { return Range(0.0f, 1.0f) < share; }
    template <class T, size_t N>
    const T& Pick(const T (&choices)[N]) {
        return choices[static_cast<size_t>(Range(0.0f, static_cast<float>(N))) % N];
    }

    // One piece, its centre at `position` in world space.
    void Put(const char* name, const MeshPtr& mesh, const MaterialPtr& paint, const Vec3& position,
             const Vec3& scale, const Vec3& eulerDegrees = Vec3{0.0f}) {
        engine::SceneObject& piece = _root.CreateChild(name);
        piece.GetTransform().SetLocalPosition(position);
        piece.GetTransform().SetLocalEulerAngles(eulerDegrees);
        piece.GetTransform().SetLocalScale(scale);
        piece.AddComponent<engine::MeshRenderer>(mesh, engine::Renderer::MaterialList{paint});
    }
    // A unit-high shape (box, cylinder) standing from `bottom` up to `top`.
    void Stand(const char* name, const MeshPtr& mesh, const MaterialPtr& paint, float x, float z,
               float bottom, float top, float width, float depth) {
        Put(name, mesh, paint, {x, (bottom + top) * 0.5f, z}, {width, top - bottom, depth});
    }

private:
    engine::SceneObject& _root;
    uint32_t _state;
};

constexpr float Sides[] = {-1.0f, 1.0f};

// A rooftop city: the course runs over the roofs, with lower roofs beside it, taller blocks
// further out and towers on the skyline; streets far below.
void BuildRoofBuildings(engine::SceneObject& root) {
    const Shapes& shape = Shape();
    Layout layout(root, 11u);
    const MaterialPtr walls[] = {Paint("Peach", 244, 190, 158), Paint("Sky Blue", 150, 196, 232),
                                 Paint("Cream", 248, 232, 196), Paint("Lilac", 196, 176, 226),
                                 Paint("Mint", 160, 216, 196),  Paint("Coral", 236, 140, 130)};
    const MaterialPtr& glass = Paint("Glass", 74, 104, 156);
    const MaterialPtr& roofGrey = Paint("Roof Grey", 170, 176, 188);
    const MaterialPtr& tank = Paint("Tank Red", 196, 92, 72);
    const MaterialPtr& garden = Paint("Roof Green", 112, 190, 108);
    layout.Put("Streets", shape.plane, Paint("Street", 92, 106, 138), {0.0f, -30.0f, SceneryEndZ * 0.5f},
               {600.0f, 1.0f, SceneryEndZ + 200.0f});

    struct Row {
        float innerFrom, innerTo, widthFrom, widthTo, topFrom, topTo, gapFrom, gapTo;
        bool windows;
    };
    const Row rows[] = {{7.0f, 8.5f, 5.0f, 9.0f, -9.0f, -2.5f, 1.5f, 4.0f, true},
                        {18.0f, 22.0f, 7.0f, 12.0f, -6.0f, 8.0f, 2.0f, 6.0f, true},
                        {36.0f, 52.0f, 8.0f, 14.0f, 8.0f, 32.0f, 6.0f, 18.0f, false}};
    for (const float side : Sides) {
        for (const Row& row : rows) {
            for (float z = SceneryStartZ + layout.Range(0.0f, 6.0f); z < SceneryEndZ;) {
                const float width = layout.Range(row.widthFrom, row.widthTo);
                const float depth = layout.Range(6.0f, 12.0f);
                const float inner = layout.Range(row.innerFrom, row.innerTo);
                const float top = layout.Range(row.topFrom, row.topTo);
                const float x = side * (inner + width * 0.5f);
                const float centreZ = z + depth * 0.5f;
                layout.Stand("Building", shape.box, layout.Pick(walls), x, centreZ, -30.0f, top, width,
                             depth);
                if (row.windows) {
                    // Bands of windows on the face that looks at the course.
                    for (float band = top - 1.6f; band > top - 12.0f; band -= 3.0f) {
                        layout.Put("Windows", shape.box, glass, {side * (inner - 0.05f), band, centreZ},
                                   {0.12f, 1.1f, depth * 0.8f});
                    }
                }
                if (layout.Chance(0.5f)) {
                    layout.Stand("Air Unit", shape.box, roofGrey, x + layout.Range(-0.25f, 0.25f) * width,
                                 centreZ + layout.Range(-0.25f, 0.25f) * depth, top, top + 1.0f, 1.6f, 1.2f);
                }
                if (layout.Chance(0.35f)) {
                    const float tankX = x + side * width * 0.2f;
                    layout.Stand("Water Tank", shape.octagon, tank, tankX, centreZ, top, top + 1.8f, 1.8f,
                                 1.8f);
                    layout.Stand("Tank Roof", shape.cone, tank, tankX, centreZ, top + 1.8f, top + 2.6f, 2.0f,
                                 2.0f);
                } else if (layout.Chance(0.3f)) {
                    layout.Stand("Roof Garden", shape.box, garden, x, centreZ, top, top + 0.3f, width * 0.7f,
                                 depth * 0.6f);
                }
                z += depth + layout.Range(row.gapFrom, row.gapTo);
            }
        }
    }
}

// One palm: a leaning trunk with a crown of drooping leaves. `lean` is the sideways tilt in degrees.
void PutPalm(Layout& layout, const Vec3& base, float height, float lean) {
    const Shapes& shape = Shape();
    const float tilt = lean * Pi / 180.0f;
    layout.Put("Palm Trunk", shape.hexagon, Paint("Palm Trunk", 156, 108, 66),
               base + Vec3{-std::sin(tilt), std::cos(tilt), 0.0f} * (height * 0.5f), {0.45f, height, 0.45f},
               {0.0f, 0.0f, lean});
    const Vec3 crown = base + Vec3{-std::sin(tilt), std::cos(tilt), 0.0f} * height;
    const float turn = layout.Range(0.0f, 72.0f);
    for (int leaf = 0; leaf < 5; ++leaf) {
        const Vec3 euler{0.0f, turn + 72.0f * static_cast<float>(leaf), -22.0f};
        const Vec3 reach = engine::EulerRotation(euler) * Vec3{1.3f, 0.0f, 0.0f};
        layout.Put("Palm Leaf", shape.box, Paint("Palm Leaf", 58, 176, 84), crown + reach,
                   {2.8f, 0.12f, 0.8f}, euler);
    }
}

// Sandy islets with palms in a turquoise sea, green hills on the horizon.
void BuildIsland(engine::SceneObject& root) {
    const Shapes& shape = Shape();
    Layout layout(root, 23u);
    const MaterialPtr& sand = Paint("Sand", 250, 226, 162);
    const MaterialPtr& grass = Paint("Island Grass", 118, 204, 96);
    const MaterialPtr& stone = Paint("Grey Stone", 160, 160, 168);
    const MaterialPtr& hill = Paint("Hill Green", 76, 168, 102);
    constexpr float Sea = -6.0f;
    layout.Put("Sea", shape.plane, Paint("Lagoon", 64, 198, 214), {0.0f, Sea, SceneryEndZ * 0.5f},
               {900.0f, 1.0f, SceneryEndZ + 300.0f});
    for (const float side : Sides) {
        for (float z = SceneryStartZ + layout.Range(0.0f, 10.0f); z < SceneryEndZ;) {
            const float radius = layout.Range(4.0f, 8.0f);
            const float x = side * (layout.Range(8.5f, 22.0f) + radius);
            layout.Stand("Islet", shape.disc, sand, x, z, Sea - 1.0f, Sea + 1.2f, radius * 2.0f,
                         radius * 1.6f);
            layout.Stand("Islet Grass", shape.disc, grass, x + side * radius * 0.2f, z, Sea + 1.2f,
                         Sea + 1.5f, radius * 1.1f, radius * 0.9f);
            const int palms = 1 + static_cast<int>(layout.Range(0.0f, 3.0f));
            for (int palm = 0; palm < palms; ++palm) {
                const Vec3 base{x + layout.Range(0.0f, 0.4f) * radius * side, Sea + 1.4f,
                                z + layout.Range(-0.35f, 0.35f) * radius};
                PutPalm(layout, base, layout.Range(4.5f, 7.0f), -side * layout.Range(6.0f, 16.0f));
            }
            if (layout.Chance(0.6f)) {
                const float size = layout.Range(1.2f, 2.4f);
                layout.Put("Rock", shape.rock, stone,
                           {x - side * radius * 0.6f, Sea + 1.0f, z + radius * 0.5f},
                           {size * 1.4f, size, size}, {0.0f, layout.Range(0.0f, 360.0f), 0.0f});
            }
            z += layout.Range(20.0f, 36.0f);
        }
        for (float z = SceneryStartZ; z < SceneryEndZ + 60.0f; z += layout.Range(50.0f, 80.0f)) {
            const float size = layout.Range(28.0f, 48.0f);
            layout.Put("Hill", shape.puff, hill, {side * layout.Range(65.0f, 90.0f), Sea, z},
                       {size * 1.5f, size * 0.7f, size});
        }
    }
}

// Red rock stacks with pine-topped crowns rising from a deep sea at dusk, peaks in the haze.
void BuildIsland2(engine::SceneObject& root) {
    const Shapes& shape = Shape();
    Layout layout(root, 37u);
    const MaterialPtr rocks[] = {Paint("Red Rock", 204, 118, 88), Paint("Ochre Rock", 222, 160, 110)};
    const MaterialPtr& moss = Paint("Moss", 86, 150, 94);
    const MaterialPtr& pine = Paint("Pine", 36, 112, 82);
    const MaterialPtr& peak = Paint("Dusk Peak", 132, 96, 140);
    constexpr float Sea = -6.0f;
    layout.Put("Sea", shape.plane, Paint("Deep Sea", 52, 106, 170), {0.0f, Sea, SceneryEndZ * 0.5f},
               {900.0f, 1.0f, SceneryEndZ + 300.0f});
    for (const float side : Sides) {
        for (float z = SceneryStartZ + layout.Range(0.0f, 8.0f); z < SceneryEndZ;) {
            const float radius = layout.Range(2.0f, 4.5f);
            const float x = side * (layout.Range(8.0f, 24.0f) + radius);
            const float top = Sea + layout.Range(4.0f, 20.0f);
            layout.Stand("Rock Stack", shape.hexagon, layout.Pick(rocks), x, z, Sea - 2.0f, top,
                         radius * 2.0f, radius * 2.0f);
            layout.Stand("Stack Moss", shape.hexagon, moss, x, z, top, top + 0.5f, radius * 2.1f,
                         radius * 2.1f);
            const int pines = static_cast<int>(layout.Range(0.0f, 3.5f));
            for (int tree = 0; tree < pines; ++tree) {
                const float height = layout.Range(2.2f, 3.6f);
                layout.Stand("Pine", shape.cone, pine, x + layout.Range(-0.4f, 0.4f) * radius,
                             z + layout.Range(-0.4f, 0.4f) * radius, top + 0.5f, top + 0.5f + height,
                             height * 0.55f, height * 0.55f);
            }
            if (layout.Chance(0.5f)) {
                const float size = layout.Range(1.5f, 3.0f);
                layout.Put("Sea Rock", shape.rock, layout.Pick(rocks),
                           {x + side * (radius + size), Sea + 0.2f, z + layout.Range(-3.0f, 3.0f)},
                           {size * 1.3f, size, size}, {0.0f, layout.Range(0.0f, 360.0f), 0.0f});
            }
            z += layout.Range(12.0f, 24.0f);
        }
        for (float z = SceneryStartZ; z < SceneryEndZ + 80.0f; z += layout.Range(70.0f, 110.0f)) {
            const float size = layout.Range(50.0f, 80.0f);
            layout.Stand("Peak", shape.cone, peak, side * layout.Range(75.0f, 110.0f), z, Sea,
                         Sea + size * 0.6f, size, size);
        }
    }
}

// A treasure sky: pink clouds below the course, violet pillars crowned with gold, floating gems and
// big gold coins.
void BuildBonus(engine::SceneObject& root) {
    const Shapes& shape = Shape();
    Layout layout(root, 41u);
    const MaterialPtr gems[] = {Paint("Gem Cyan", 86, 224, 255), Paint("Gem Pink", 255, 112, 200),
                                Paint("Gem Green", 96, 236, 150)};
    const MaterialPtr& cloud = Paint("Cloud Pink", 255, 222, 242);
    const MaterialPtr& pillar = Paint("Pillar Violet", 132, 88, 214);
    const MaterialPtr& gold = Paint("Gold", 255, 200, 58);
    for (const float side : Sides) {
        for (float z = SceneryStartZ; z < SceneryEndZ; z += layout.Range(8.0f, 16.0f)) {
            const float size = layout.Range(8.0f, 16.0f);
            layout.Put("Cloud", shape.puff, cloud,
                       {side * (layout.Range(7.0f, 30.0f) + size * 0.5f), layout.Range(-12.0f, -8.0f), z},
                       {size, size * 0.35f, size * 0.7f});
        }
        for (float z = SceneryStartZ + layout.Range(0.0f, 10.0f); z < SceneryEndZ;
             z += layout.Range(18.0f, 30.0f)) {
            const float x = side * layout.Range(11.0f, 26.0f);
            const float top = layout.Range(-2.0f, 6.0f);
            layout.Stand("Pillar", shape.hexagon, pillar, x, z, -30.0f, top, 2.6f, 2.6f);
            layout.Stand("Pillar Crown", shape.hexagon, gold, x, z, top, top + 0.6f, 3.4f, 3.4f);
            // Hovering point down over the crown.
            const float gemSize = layout.Range(1.8f, 2.6f);
            layout.Put("Crown Gem", shape.gem, layout.Pick(gems), {x, top + 1.4f, z},
                       {gemSize, gemSize * 1.2f, gemSize}, {0.0f, layout.Range(0.0f, 60.0f), 0.0f});
        }
        for (float z = SceneryStartZ + layout.Range(0.0f, 8.0f); z < SceneryEndZ;
             z += layout.Range(10.0f, 22.0f)) {
            const Vec3 at{side * layout.Range(10.0f, 30.0f), layout.Range(-5.0f, 4.0f), z};
            if (layout.Chance(0.4f)) {
                // Tipped back towards the sky, so that the face catches the sun.
                const float size = layout.Range(2.0f, 3.2f);
                layout.Put("Gold Coin", shape.disc, gold, at, {size, 0.4f, size},
                           {-55.0f, layout.Range(-30.0f, 30.0f), 0.0f});
            } else {
                const float size = layout.Range(2.0f, 3.2f);
                layout.Put(
                    "Floating Gem", shape.gem, layout.Pick(gems), at, {size, size * 1.4f, size},
                    {layout.Range(-20.0f, 20.0f), layout.Range(0.0f, 60.0f), layout.Range(-20.0f, 20.0f)});
            }
        }
    }
}

}  // namespace

void BuildBiomeScenery(engine::SceneObject& root, Biome biome) {
    switch (biome) {
        case Biome::RoofBuildings:
            BuildRoofBuildings(root);
            break;
        case Biome::Island:
            BuildIsland(root);
            break;
        case Biome::Island2:
            BuildIsland2(root);
            break;
        case Biome::Bonus:
            BuildBonus(root);
            break;
    }
}

}  // namespace game
