#include "game/course/DoorItemModels.h"

#include <map>
#include <memory>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/course/PlateDiscMesh.h"

namespace game {
namespace {

// One shared material per colour, so that the doors of a course draw in few batches.
const std::shared_ptr<engine::Material>& Paint(const engine::Color& color) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Material>> paints;
    std::shared_ptr<engine::Material>& paint = paints[{color.r, color.g, color.b}];
    if (!paint) {
        paint = engine::Material::Create("DoorItem", "Standard");
        paint->SetMainColor(color);
    }
    return paint;
}

struct Pose {
    engine::Vec3 position{0.0f};
    engine::Vec3 degrees{0.0f};
    engine::Vec3 scale{1.0f};
};

using MeshPtr = std::shared_ptr<engine::Mesh>;

void Part(engine::SceneObject& item, const char* name, const MeshPtr& mesh, const engine::Color& color,
          const Pose& pose = {}) {
    engine::SceneObject& part = item.CreateChild(name);
    engine::Transform& place = part.GetTransform();
    place.SetLocalPosition(pose.position);
    place.SetLocalEulerAngles(pose.degrees);
    place.SetLocalScale(pose.scale);
    part.AddComponent<engine::MeshRenderer>(mesh, engine::Renderer::MaterialList{Paint(color)});
}

// Round shapes stand on Y; these turn their axis to X (along the bar) or Z (towards the runner).
constexpr engine::Vec3 AlongX{0.0f, 0.0f, 90.0f};
constexpr engine::Vec3 AlongZ{90.0f, 0.0f, 0.0f};

namespace colors {
constexpr engine::Color Iron = engine::Color::FromBytes(70, 74, 86);
constexpr engine::Color Steel = engine::Color::FromBytes(196, 200, 210);
constexpr engine::Color White = engine::Color::FromBytes(245, 245, 240);
constexpr engine::Color Blue = engine::Color::FromBytes(50, 120, 235);
constexpr engine::Color DeepBlue = engine::Color::FromBytes(25, 60, 160);
constexpr engine::Color LightBlue = engine::Color::FromBytes(150, 210, 250);
constexpr engine::Color LeafGreen = engine::Color::FromBytes(40, 150, 60);
constexpr engine::Color StemGreen = engine::Color::FromBytes(140, 200, 90);
constexpr engine::Color Shell = engine::Color::FromBytes(250, 235, 205);
constexpr engine::Color Dough = engine::Color::FromBytes(215, 160, 90);
constexpr engine::Color Icing = engine::Color::FromBytes(245, 110, 170);
constexpr engine::Color Bun = engine::Color::FromBytes(225, 165, 80);
constexpr engine::Color Patty = engine::Color::FromBytes(110, 60, 35);
constexpr engine::Color Lettuce = engine::Color::FromBytes(110, 200, 60);
constexpr engine::Color CanRed = engine::Color::FromBytes(220, 30, 40);
constexpr engine::Color Screen = engine::Color::FromBytes(20, 20, 24);
constexpr engine::Color Cheese = engine::Color::FromBytes(250, 200, 60);
constexpr engine::Color Crust = engine::Color::FromBytes(190, 120, 50);
constexpr engine::Color Pepperoni = engine::Color::FromBytes(190, 40, 35);
}  // namespace colors

namespace p = engine::primitives;

// Each item makes its meshes once; every door of a course shares them.

void Dumbbell(engine::SceneObject& item) {
    static const MeshPtr bar = p::Cylinder(0.045f, 0.95f, 10);
    static const MeshPtr plate = PlateDiscMesh(0.24f, 0.05f, 0.13f, 14);
    Part(item, "Bar", bar, colors::Steel, {.degrees = AlongX});
    for (const float x : {-0.32f, 0.32f}) {
        Part(item, "Plate", plate, colors::Iron, {.position = {x, 0.0f, 0.0f}, .degrees = AlongX});
    }
}

void Protein(engine::SceneObject& item) {
    static const MeshPtr shaker = p::Cylinder(0.2f, 0.6f, 12);
    static const MeshPtr label = p::Cylinder(0.205f, 0.2f, 12);
    static const MeshPtr cap = p::Cylinder(0.21f, 0.14f, 12);
    Part(item, "Shaker", shaker, colors::Blue, {.position = {0.0f, -0.08f, 0.0f}});
    Part(item, "Label", label, colors::White, {.position = {0.0f, -0.08f, 0.0f}});
    Part(item, "Cap", cap, colors::DeepBlue, {.position = {0.0f, 0.29f, 0.0f}});
}

void Broccoli(engine::SceneObject& item) {
    static const MeshPtr stem = p::Cylinder(0.09f, 0.45f, 8);
    static const MeshPtr floret = p::Sphere(0.2f, 8, 6);
    Part(item, "Stem", stem, colors::StemGreen, {.position = {0.0f, -0.2f, 0.0f}});
    for (const engine::Vec3& at : {engine::Vec3{0.0f, 0.15f, 0.0f}, engine::Vec3{-0.19f, 0.06f, 0.0f},
                                   engine::Vec3{0.19f, 0.06f, 0.0f}}) {
        Part(item, "Floret", floret, colors::LeafGreen, {.position = at});
    }
}

void Egg(engine::SceneObject& item) {
    static const MeshPtr shell = p::Sphere(0.3f, 12, 8);
    Part(item, "Shell", shell, colors::Shell, {.scale = {0.8f, 1.05f, 0.8f}});
}

void Water(engine::SceneObject& item) {
    static const MeshPtr bottle = p::Cylinder(0.17f, 0.55f, 12);
    static const MeshPtr neck = p::Cylinder(0.08f, 0.12f, 10);
    static const MeshPtr cap = p::Cylinder(0.09f, 0.08f, 10);
    Part(item, "Bottle", bottle, colors::LightBlue, {.position = {0.0f, -0.1f, 0.0f}});
    Part(item, "Neck", neck, colors::LightBlue, {.position = {0.0f, 0.22f, 0.0f}});
    Part(item, "Cap", cap, colors::Blue, {.position = {0.0f, 0.31f, 0.0f}});
}

void Donut(engine::SceneObject& item) {
    static const MeshPtr dough = PlateDiscMesh(0.33f, 0.11f, 0.16f, 16);
    static const MeshPtr icing = PlateDiscMesh(0.31f, 0.13f, 0.04f, 16);
    Part(item, "Dough", dough, colors::Dough, {.degrees = AlongZ});
    Part(item, "Icing", icing, colors::Icing, {.position = {0.0f, 0.0f, -0.09f}, .degrees = AlongZ});
}

void Burger(engine::SceneObject& item) {
    static const MeshPtr bottom = p::Cylinder(0.33f, 0.12f, 14);
    static const MeshPtr patty = p::Cylinder(0.36f, 0.11f, 14);
    static const MeshPtr lettuce = p::Cylinder(0.38f, 0.04f, 14);
    static const MeshPtr top = p::Sphere(0.34f, 14, 8);
    Part(item, "Bottom", bottom, colors::Bun, {.position = {0.0f, -0.18f, 0.0f}});
    Part(item, "Patty", patty, colors::Patty, {.position = {0.0f, -0.07f, 0.0f}});
    Part(item, "Lettuce", lettuce, colors::Lettuce);
    Part(item, "Top", top, colors::Bun, {.position = {0.0f, 0.02f, 0.0f}, .scale = {1.0f, 0.6f, 1.0f}});
}

void Soda(engine::SceneObject& item) {
    static const MeshPtr can = p::Cylinder(0.19f, 0.55f, 14);
    static const MeshPtr lid = p::Cylinder(0.17f, 0.04f, 14);
    static const MeshPtr band = p::Cylinder(0.195f, 0.1f, 14);
    Part(item, "Can", can, colors::CanRed);
    Part(item, "Lid", lid, colors::Steel, {.position = {0.0f, 0.29f, 0.0f}});
    Part(item, "Band", band, colors::White, {.position = {0.0f, 0.02f, 0.0f}});
}

void Television(engine::SceneObject& item) {
    // One cube scaled to each part.
    static const MeshPtr cube = p::Box();
    Part(item, "Case", cube, colors::Screen,
         {.position = {0.0f, 0.06f, 0.0f}, .scale = {0.82f, 0.52f, 0.08f}});
    Part(item, "Picture", cube, colors::CanRed,
         {.position = {0.0f, 0.06f, -0.045f}, .scale = {0.72f, 0.42f, 0.02f}});
    Part(item, "Stand", cube, colors::Screen,
         {.position = {0.0f, -0.27f, 0.0f}, .scale = {0.08f, 0.14f, 0.05f}});
    Part(item, "Foot", cube, colors::Screen,
         {.position = {0.0f, -0.34f, 0.0f}, .scale = {0.36f, 0.04f, 0.16f}});
}

void Pizza(engine::SceneObject& item) {
    static const MeshPtr wedge = p::Cylinder(0.42f, 0.08f, 3);
    static const MeshPtr crust = p::Box({0.74f, 0.1f, 0.12f});
    static const MeshPtr pepperoni = p::Cylinder(0.065f, 0.03f, 10);
    // A three-sided cylinder is a wedge: turned to face the runner it points right, and the slice
    // turns it tip down.
    engine::SceneObject& slice = item.CreateChild("Slice");
    slice.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    Part(slice, "Wedge", wedge, colors::Cheese, {.degrees = AlongZ});
    Part(item, "Crust", crust, colors::Crust, {.position = {0.0f, 0.22f, 0.0f}});
    for (const engine::Vec3& at : {engine::Vec3{-0.12f, 0.08f, -0.05f}, engine::Vec3{0.13f, 0.05f, -0.05f},
                                   engine::Vec3{0.0f, -0.12f, -0.05f}}) {
        Part(item, "Pepperoni", pepperoni, colors::Pepperoni, {.position = at, .degrees = AlongZ});
    }
}

void AddItem(engine::SceneObject& holder, const char* name, void (*build)(engine::SceneObject&)) {
    build(holder.CreateChild(name));
}

}  // namespace

void BuildDoorItemModels(engine::SceneObject& goodItems, engine::SceneObject& badItems) {
    AddItem(goodItems, "Dumbbell", &Dumbbell);
    AddItem(goodItems, "Protein", &Protein);
    AddItem(goodItems, "Broccoli", &Broccoli);
    AddItem(goodItems, "Egg", &Egg);
    AddItem(goodItems, "Water", &Water);

    AddItem(badItems, "Donut", &Donut);
    AddItem(badItems, "Burger", &Burger);
    AddItem(badItems, "Soda", &Soda);
    AddItem(badItems, "Netflix", &Television);
    AddItem(badItems, "Pizza", &Pizza);
}

}  // namespace game
