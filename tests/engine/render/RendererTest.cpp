#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/render/LiveRenderers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
    Runtime runtime;
    Scene& scene = runtime.Scenes().CreateScene("Test");
    std::shared_ptr<Material> body = Material::Create("Body", "Standard");
    // Left empty because the material tests need no geometry; one skinned test fills it in later.
    std::shared_ptr<Mesh> cube = std::make_shared<Mesh>();
};

TEST_F(RendererTest, SharedMaterialIsSharedUntilAnInstanceIsTaken) {
    auto& first = scene.CreateObject("a").AddComponent<MeshRenderer>(cube, Renderer::MaterialList{body});
    auto& second = scene.CreateObject("b").AddComponent<MeshRenderer>(cube, Renderer::MaterialList{body});
    // Both renderers hold this very material, so one change reaches both.
    body->SetMainColor(Color::Red());
    EXPECT_EQ(first.SharedMaterial(), body);
    EXPECT_EQ(second.SharedMaterial()->MainColor(), Color::Red());

    // Clones the material as it is now, already red, and puts the clone in the slot.
    const std::shared_ptr<Material> instance = first.GetMaterial();
    ASSERT_NE(instance, body);
    EXPECT_EQ(instance->MainColor(), Color::Red());
    // A repeated call must not clone again, or changes made through the first pointer would be
    // lost.
    EXPECT_EQ(first.GetMaterial(), instance);
    EXPECT_EQ(first.Materials().front(), instance);
    EXPECT_EQ(first.SharedMaterial(), instance);

    // From here the instance and the shared material go separate ways, and the second renderer
    // still follows the shared one.
    instance->SetMainColor(Color::Black());
    EXPECT_EQ(body->MainColor(), Color::Red());
    EXPECT_EQ(second.SharedMaterial()->MainColor(), Color::Red());
    EXPECT_NE(second.GetMaterial(), instance);
}

TEST_F(RendererTest, MaterialsInstancesEverySlotOnce) {
    auto trim = Material::Create("Trim");
    auto& renderer =
        scene.CreateObject("a").AddComponent<MeshRenderer>(cube, Renderer::MaterialList{body, trim});
    const Renderer::MaterialList instances = renderer.Materials();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_NE(instances[0], body);
    EXPECT_NE(instances[1], trim);
    EXPECT_EQ(instances[1]->Name(), "Trim");
    // The lists hold shared pointers, so equality means the very same instances, not materials
    // that look alike.
    EXPECT_EQ(renderer.Materials(), instances);
    EXPECT_EQ(renderer.GetMaterial(), instances[0]);
}

TEST_F(RendererTest, AssignedMaterialsKeepTheirIdentity) {
    auto& renderer =
        scene.CreateObject("a").AddComponent<SkinnedMeshRenderer>(cube, Renderer::MaterialList{body});
    // A clone of the body material. It is handed back further down and must then be accepted
    // without another clone.
    const std::shared_ptr<Material> own = renderer.GetMaterial();
    auto rage = Material::Create("Rage");

    // Handed over as the renderer's own material: used as it is.
    renderer.SetMaterial(rage);
    EXPECT_EQ(renderer.GetMaterial(), rage);
    renderer.SetMaterial(own);
    EXPECT_EQ(renderer.GetMaterial(), own);

    // Assigned as a shared asset: the next instance access clones it again.
    renderer.SetSharedMaterial(rage);
    EXPECT_EQ(renderer.SharedMaterial(), rage);
    // This call makes the clone; the one on the next line returns it, still carrying the asset's
    // name.
    EXPECT_NE(renderer.GetMaterial(), rage);
    EXPECT_EQ(renderer.GetMaterial()->Name(), "Rage");
}

TEST_F(RendererTest, RendererWithoutMaterialsHasNoInstance) {
    auto& renderer = scene.CreateObject("a").AddComponent<MeshRenderer>();
    // No material means a null result; none is made up on demand.
    EXPECT_EQ(renderer.GetMaterial(), nullptr);
    EXPECT_TRUE(renderer.Materials().empty());
    // Assigning to a renderer with no slots creates the first one.
    renderer.SetSharedMaterial(body);
    EXPECT_EQ(renderer.SharedMaterials().size(), 1u);
}

TEST_F(RendererTest, RenderersAreFoundAmongChildren) {
    SceneObject& root = scene.CreateObject("root");
    auto& mesh = root.AddComponent<MeshRenderer>(cube);
    auto& skinned = root.CreateChild("body").AddComponent<SkinnedMeshRenderer>(cube);
    // Switches off the whole object, which takes its renderer out of the default search.
    root.CreateChild("hidden").AddComponent<MeshRenderer>(cube).GetSceneObject().SetActive(false);

    const std::vector<Renderer*> renderers = root.GetComponentsInChildren<Renderer>();
    // The search includes the root itself, ahead of its children. Passing true below also brings
    // in the hidden one, which makes three.
    EXPECT_EQ(renderers, (std::vector<Renderer*>{&mesh, &skinned}));
    EXPECT_EQ(root.GetComponentsInChildren<Renderer>(true).size(), 3u);
    // The root's own renderer is of another type, so the search has to go on to the child.
    EXPECT_EQ(root.GetComponentInChildren<SkinnedMeshRenderer>(), &skinned);
}

TEST_F(RendererTest, LiveListsHoldExactlyTheRenderersThatAreLive) {
    using ::testing::UnorderedElementsAre;
    std::vector<MeshRenderer*> meshes;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        meshes.push_back(&scene.CreateObject(name).AddComponent<MeshRenderer>(cube));
    }
    SceneObject& body = scene.CreateObject("body");
    auto& skinned = body.AddComponent<SkinnedMeshRenderer>(cube);
    auto& effect = body.AddComponent<ParticleEffect>();
    auto& trail = body.AddComponent<Trail>();
    const LiveRenderers& live = runtime.Renderers();
    EXPECT_THAT(live.meshes.Members(),
                UnorderedElementsAre(meshes[0], meshes[1], meshes[2], meshes[3], meshes[4]));
    EXPECT_THAT(live.skinned.Members(), UnorderedElementsAre(&skinned));
    EXPECT_THAT(live.effects.Members(), UnorderedElementsAre(&effect));
    EXPECT_THAT(live.trails.Members(), UnorderedElementsAre(&trail));

    // Leaving from the front and the middle moves the last member into the gap; it must still be
    // found there when it leaves in turn.
    meshes[0]->SetEnabled(false);
    meshes[2]->GetSceneObject().SetActive(false);
    runtime.Destroy(meshes[3]->GetSceneObject());
    body.SetActive(false);
    runtime.Step();
    EXPECT_THAT(live.meshes.Members(), UnorderedElementsAre(meshes[1], meshes[4]));
    EXPECT_TRUE(live.skinned.Members().empty());
    EXPECT_TRUE(live.effects.Members().empty());
    EXPECT_TRUE(live.trails.Members().empty());
    meshes[4]->SetEnabled(false);
    EXPECT_THAT(live.meshes.Members(), UnorderedElementsAre(meshes[1]));

    // A copy joins on its own, and leaving does not take the other with it.
    auto& wake = scene.CreateObject("wake").AddComponent<Trail>();
    auto* copied = runtime.Clone(wake.GetSceneObject()).GetComponent<Trail>();
    ASSERT_NE(copied, nullptr);
    EXPECT_THAT(live.trails.Members(), UnorderedElementsAre(&wake, copied));
    wake.SetEnabled(false);
    EXPECT_THAT(live.trails.Members(), UnorderedElementsAre(copied));
}

// One triangle; "Muscle" pushes vertex 0 out along +X and tilts its normal, "Tall" lifts only the
// vertex it has an offset for.
TEST_F(RendererTest, DistantMeshesTakeOverFromTheirDistancesAndGoWithTheMesh) {
    auto& renderer = scene.CreateObject("a").AddComponent<MeshRenderer>(cube);
    const auto middle = std::make_shared<Mesh>();
    const auto far = std::make_shared<Mesh>();
    // Out of order, with two that cannot be used: no mesh, and a distance that is not positive.
    renderer.SetDistantMeshes({{far, 50.0f}, {nullptr, 30.0f}, {middle, 20.0f}, {far, -1.0f}});

    const std::pair<float, const Mesh*> expected[] = {
        {0.0f, cube.get()},    {19.9f, cube.get()}, {20.0f, middle.get()},
        {49.9f, middle.get()}, {50.0f, far.get()},  {1000.0f, far.get()},
    };
    for (const auto& [distance, mesh] : expected) {
        EXPECT_EQ(renderer.MeshAt(distance).get(), mesh) << "at " << distance;
    }
    renderer.SetMesh(middle);
    EXPECT_EQ(renderer.MeshAt(1000.0f), middle);
}

// One triangle; "Muscle" pushes vertex 0 out along +X and tilts its normal, "Tall" lifts only the
// vertex it has an offset for.
std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Body";
    mesh->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    mesh->uvs = {{0, 0}, {1, 0}, {0, 1}};
    mesh->indices = {0, 1, 2};
    // A shape holds its name, position offsets and normal offsets. The second gives one position
    // offset and no normals; vertices past the end of a list do not move.
    mesh->blendShapes = {{"Muscle", {{2, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{1, 0, -1}, {0, 0, 0}, {0, 0, 0}}},
                         {"Tall", {{0, 4, 0}}, {}}};
    return mesh;
}

class SkinnedMeshRendererTest : public RendererTest {
protected:
    // Declared before the renderer, whose initialiser passes it on.
    std::shared_ptr<Mesh> triangle = Triangle();
    SkinnedMeshRenderer& renderer = scene.CreateObject("body").AddComponent<SkinnedMeshRenderer>(triangle);
};

TEST_F(SkinnedMeshRendererTest, WeightsGoPastTheFullShapeAndBadIndicesAreIgnored) {
    // Has to exist before the calls whose messages are checked. It also shows that a weight of 300
    // brings no warning.
    LogCapture log;
    renderer.SetBlendShapeWeight(0, 40.0f);
    renderer.SetBlendShapeWeight(1, 300.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 40.0f);
    EXPECT_EQ(renderer.GetBlendShapeWeight(1), 300.0f);
    EXPECT_TRUE(log.Lines().empty());

    // One step outside either end of the two shapes. Writing is ignored with a warning, and
    // reading gives 0.
    for (int bad : {-1, 2}) {
        renderer.SetBlendShapeWeight(bad, 50.0f);
        EXPECT_EQ(renderer.GetBlendShapeWeight(bad), 0.0f);
    }
    // Refused as well: the earlier weight of 40 stays.
    renderer.SetBlendShapeWeight(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 40.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "blend shape 2 is out of range (mesh 'Body' has 2)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "blend shape -1 is out of range"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "is not a number"));
}

TEST_F(SkinnedMeshRendererTest, ChangingTheMeshKeepsTheWeightsItStillHas) {
    renderer.SetBlendShapeWeight(0, 70.0f);
    renderer.SetBlendShapeWeight(1, 30.0f);
    auto single = std::make_shared<Mesh>();
    // One shape without offsets is enough, as this test is about how many weights are kept.
    single->blendShapes = {{"Muscle", {}, {}}};
    renderer.SetMesh(single);
    EXPECT_EQ(renderer.GetBlendShapeWeight(0), 70.0f);
    // The second weight was dropped with the smaller mesh. It starts again from 0 and does not
    // return to 30.
    renderer.SetMesh(triangle);
    EXPECT_EQ(renderer.GetBlendShapeWeight(1), 0.0f);
}

TEST_F(SkinnedMeshRendererTest, BakedMeshMixesShapesByWeight) {
    renderer.SetBlendShapeWeight(0, 50.0f);
    renderer.SetBlendShapeWeight(1, 25.0f);
    Mesh baked;
    renderer.BakeMesh(baked);

    ASSERT_EQ(baked.positions.size(), 3u);
    // Weights are percentages: 0.5 * (2, 0, 0) + 0.25 * (0, 4, 0) = (1, 1, 0).
    EXPECT_EQ(baked.positions[0], Vec3(1, 1, 0));
    EXPECT_EQ(baked.positions[1], Vec3(1, 0, 0));
    EXPECT_EQ(baked.positions[2], Vec3(0, 1, 0));
    // (0, 0, 1) + 0.5 * (1, 0, -1), brought back to unit length.
    EXPECT_NEAR(baked.normals[0].x, 0.7071068f, 1e-6f);
    EXPECT_NEAR(baked.normals[0].z, 0.7071068f, 1e-6f);
    EXPECT_EQ(baked.normals[1], Vec3(0, 0, 1));
    EXPECT_EQ(baked.indices, triangle->indices);
    EXPECT_EQ(baked.uvs, triangle->uvs);
    // The shapes are already worked into the positions; kept along, they could be applied a second
    // time.
    EXPECT_TRUE(baked.blendShapes.empty());
    // The shared mesh itself never moves.
    EXPECT_EQ(triangle->positions[0], Vec3(0, 0, 0));

    // Without a mesh the target is emptied, so the previous bake does not linger in it.
    renderer.SetMesh(nullptr);
    renderer.BakeMesh(baked);
    EXPECT_TRUE(baked.positions.empty());
}

TEST_F(SkinnedMeshRendererTest, AnotherMeshIsBakedWithTheRenderersWeights) {
    renderer.SetBlendShapeWeight(0, 50.0f);
    renderer.SetBlendShapeWeight(1, 25.0f);
    const std::shared_ptr<Mesh> coarser = Triangle();
    coarser->positions[1] = Vec3(2, 0, 0);
    coarser->name = "Coarser";
    Mesh baked;
    renderer.BakeMesh(*coarser, baked);
    EXPECT_EQ(baked.name, "Coarser");
    EXPECT_EQ(baked.positions[1], Vec3(2, 0, 0));
    EXPECT_EQ(baked.positions[0], Vec3(1, 1, 0));
}

TEST_F(SkinnedMeshRendererTest, ShapesAddedToTheSharedMeshLaterAreUsable) {
    auto& late = scene.CreateObject("late").AddComponent<SkinnedMeshRenderer>(cube);
    *cube = *Triangle();
    // The renderer was created while this mesh had no shapes. The assignment above fills the same
    // mesh object in place, so room for the weight has to be made now.
    late.SetBlendShapeWeight(1, 100.0f);
    EXPECT_EQ(late.GetBlendShapeWeight(1), 100.0f);
    // Removes the shape whose weight is 100. The bake must skip that leftover weight, and with the
    // other shape at 0 the vertex stays at the origin.
    cube->blendShapes.pop_back();
    Mesh baked;
    late.BakeMesh(baked);
    EXPECT_EQ(baked.positions[0], Vec3(0, 0, 0));
}

}  // namespace
}  // namespace engine
