/*
 * Checks the ray, sphere, capsule and box queries of the physics world against scenes small enough
 * to work out by hand. Each test places objects, runs at least one physics step, asks the world,
 * and compares names, distances, points or normals with known values. The step has to come between
 * building the scene and the queries. GoogleTest makes a fresh fixture for each test, so nothing
 * placed in one test can be hit in another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr int Ground = 8;
constexpr int Rail = 10;

class QueryTest : public PhysicsTest {
protected:
    // Keeps the order and any duplicates of the query's result, so comparing with a literal list
    // also pins the order.
    static std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider>& collider : colliders) {
            names.push_back(collider->GetSceneObject().Name());
        }
        return names;
    }
};

TEST_F(QueryTest, ASphereCastDownReportsTheSlopeItLandsOn) {
    // The box is 0.2 thick, so its upper face lies 0.1 from the centre along the slope's own up
    // axis. The checks below measure along that axis, not along world y.
    SceneObject& slope = MakeBox("Slope", {0, 0, 0}, {4, 0.2f, 10}, Ground);
    slope.GetTransform().SetEulerAngles({-20, 0, 0});
    // Lies in the sphere's path: its top at y = 1.1 would stop the sphere after 1.6 units if the
    // mask let it count.
    MakeBox("Decoration", {0, 1, 0}, Vec3{0.2f}, 3);
    StepPhysics(1);

    const auto hit = physics.SphereCast({0, 3, 0}, 0.3f, {0, -1, 0}, 5.0f, LayerBit(Ground));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), slope.GetComponent<BoxCollider>());
    const float angle = 20.0f * std::numbers::pi_v<float> / 180.0f;
    const Vec3 slopeNormal = slope.GetTransform().Up();
    EXPECT_NEAR(slopeNormal.y, std::cos(angle), 1e-5f);
    EXPECT_GT(glm::dot(hit->normal, slopeNormal), 0.9999f);
    // The sphere stops where it touches the upper face: its centre lies one radius off the face.
    const Vec3 centre = Vec3{0, 3, 0} + Vec3{0, -1, 0} * hit->distance;
    EXPECT_NEAR(glm::dot(centre - slope.GetTransform().Position(), slopeNormal), 0.1f + 0.3f, 2e-3f);
    EXPECT_NEAR(glm::dot(hit->point - slope.GetTransform().Position(), slopeNormal), 0.1f, 2e-3f);

    // The full cast travels about 2.57 units, since the centre stops at y = 0.4 / cos 20° = 0.426.
    // A reach of 1 ends well short of that.
    EXPECT_FALSE(physics.SphereCast({0, 3, 0}, 0.3f, {0, -1, 0}, 1.0f, LayerBit(Ground))) << "too short";
    EXPECT_FALSE(physics.SphereCast({0, 3, 0}, 0.3f, {0, 1, 0}, 5.0f, LayerBit(Ground))) << "wrong way";
}

TEST_F(QueryTest, OneCapsuleCastFindsBothRailsOfAPair) {
    SceneObject& left = MakeBox("LeftRail", {-1, 0, 0}, {0.2f, 0.2f, 20}, Rail);
    SceneObject& right = MakeBox("RightRail", {1, -0.3f, 0}, {0.2f, 0.2f, 20}, Rail);
    MakeBox("Floor", {0, -1, 0}, {10, 0.2f, 20}, Ground);
    StepPhysics(1);

    const auto hits =
        physics.CapsuleCastAll({-1.2f, 1, 0}, {1.2f, 1, 0}, 0.1f, {0, -1, 0}, 3.0f, LayerBit(Rail));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider.Get(), left.GetComponent<BoxCollider>()) << "nearest first";
    EXPECT_EQ(hits[1].collider.Get(), right.GetComponent<BoxCollider>());
    // The rail tops are at y = 0.1 and -0.2. Less the capsule's radius of 0.1, the travel down
    // from y = 1 is 0.8 and 1.1.
    EXPECT_NEAR(hits[0].distance, 1.0f - 0.1f - 0.1f, 2e-3f);
    EXPECT_NEAR(hits[1].distance, 1.3f - 0.1f - 0.1f, 2e-3f);
    for (const RaycastHit& hit : hits) {
        EXPECT_GT(hit.normal.y, 0.999f);
    }
    EXPECT_NEAR(hits[0].point.y, 0.1f, 2e-3f);

    // The floor's top at y = -0.9 is 1.8 units of travel away, so it joins once the mask has its
    // layer. The last cast reaches 0.5, short of the nearer rail at 0.8.
    const auto floorToo = physics.CapsuleCastAll({-1.2f, 1, 0}, {1.2f, 1, 0}, 0.1f, {0, -1, 0}, 3.0f,
                                                 LayerBit(Rail) | LayerBit(Ground));
    EXPECT_EQ(floorToo.size(), 3u);
    EXPECT_TRUE(
        physics.CapsuleCastAll({-1.2f, 1, 0}, {1.2f, 1, 0}, 0.1f, {0, -1, 0}, 0.5f, LayerBit(Rail)).empty());
}

TEST_F(QueryTest, AnOverlapBoxFindsOnlyCollidersInItsMask) {
    MakeBox("Field", {0, 0, 0}, Vec3{1.0f}, 1);
    MakeBox("Wall", {0.5f, 0, 0}, Vec3{1.0f}, 2);
    MakeTrigger("Zone", {-0.5f, 0, 0}, Vec3{1.0f}, 3);
    MakeBox("Far", {5, 0, 0}, Vec3{1.0f}, 1);
    SceneObject& mover = scene.CreateObject("Mover");
    mover.SetLayer(1);
    mover.AddComponent<SphereCollider>(0.2f);
    mover.AddComponent<RigidBody>().SetKinematic(true);
    StepPhysics(1);

    // The query box spans -0.1 to 0.1 and cuts into Wall, which begins at x = 0, and Zone, which
    // ends there. Only the mask keeps Wall out of the first result. The names are expected in the
    // order the objects were made.
    const Vec3 half{0.1f};
    EXPECT_EQ(Names(physics.OverlapBox({0, 0, 0}, half, IdentityRotation, LayerBit(1) | LayerBit(3))),
              (std::vector<std::string>{"Field", "Zone", "Mover"}));
    EXPECT_EQ(Names(physics.OverlapBox({0, 0, 0}, half, IdentityRotation, LayerBit(1) | LayerBit(3),
                                       QueryTriggers::Ignore)),
              (std::vector<std::string>{"Field", "Mover"}));
    EXPECT_EQ(Names(physics.OverlapBox({0, 0, 0}, half, IdentityRotation, LayerBit(2))),
              (std::vector<std::string>{"Wall"}));
    EXPECT_TRUE(physics.OverlapBox({0, 3, 0}, half).empty());
    // A thin box beside the wall's corner reaches into it when turned towards it, not otherwise.
    const Vec3 corner{1.1f, 0, 0.6f};
    // Wall's corner is at x = 1, z = 0.5. Turned by 45 degrees, the long end reaches x = 0.96, z =
    // 0.46, just inside; turned by -45 the box lies across the corner, about 0.09 away from it.
    const Vec3 thin{0.05f, 0.05f, 0.2f};
    EXPECT_EQ(Names(physics.OverlapBox(corner, thin, EulerRotation({0, 45, 0}), LayerBit(2))),
              (std::vector<std::string>{"Wall"}));
    EXPECT_TRUE(physics.OverlapBox(corner, thin, EulerRotation({0, -45, 0}), LayerBit(2)).empty());
}

TEST_F(QueryTest, ARayReportsTheNearestColliderItMayHit) {
    MakeBox("Near", {0, 0, 2}, Vec3{1.0f}, 1);
    MakeTrigger("Gate", {0, 0, 1}, {1, 1, 0.2f}, 1);
    MakeBox("Far", {0, 0, 5}, Vec3{1.0f}, 2);
    StepPhysics(1);

    // Gate's near face is at z = 1 - 0.1 = 0.9. A distance counted in multiples of this direction,
    // which has length 2, would read 0.45.
    const auto gate = physics.Raycast({0, 0, 0}, {0, 0, 2}, 10.0f);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->collider->GetSceneObject().Name(), "Gate");
    EXPECT_NEAR(gate->distance, 0.9f, 1e-4f) << "the direction need not be a unit vector";
    EXPECT_NEAR(gate->point.z, 0.9f, 1e-4f);
    EXPECT_NEAR(gate->normal.z, -1.0f, 1e-4f);

    const auto solid = physics.Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, AllLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->collider->GetSceneObject().Name(), "Near");
    EXPECT_NEAR(solid->distance, 1.5f, 1e-4f);

    // The mask lets the ray pass Gate and Near. Far's face is at z = 4.5, which is why a reach of
    // 4 finds nothing.
    const auto far = physics.Raycast({0, 0, 0}, {0, 0, 1}, 10.0f, LayerBit(2));
    ASSERT_TRUE(far);
    EXPECT_EQ(far->collider->GetSceneObject().Name(), "Far");
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 4.0f, LayerBit(2)));
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 0}, 10.0f)) << "no direction, no ray";
}

TEST_F(QueryTest, CastsIgnoreCollidersTheyStartInside) {
    // Spans -1 to 1 and so holds the whole starting shape of each cast below. The cast that
    // collects all hits must leave it out too, hence exactly one hit.
    MakeBox("Around", {0, 0, 0}, Vec3{2.0f});
    MakeBox("Ahead", {0, 0, 4}, Vec3{1.0f});
    StepPhysics(1);
    const auto ray = physics.Raycast({0, 0, 0}, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(ray);
    EXPECT_EQ(ray->collider->GetSceneObject().Name(), "Ahead");
    const auto sphere = physics.SphereCast({0, 0, 0}, 0.25f, {0, 0, 1}, 10.0f);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->collider->GetSceneObject().Name(), "Ahead");
    const auto capsule = physics.CapsuleCastAll({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.2f, {0, 0, 1}, 10.0f);
    ASSERT_EQ(capsule.size(), 1u);
    EXPECT_EQ(capsule[0].collider->GetSceneObject().Name(), "Ahead");
}

TEST_F(QueryTest, QueriesNameTheChildColliderOfACompoundBody) {
    SceneObject& root = scene.CreateObject("Character");
    root.SetLayer(9);
    auto& body = root.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    root.AddComponent<CapsuleCollider>(0.3f, 1.8f).SetCenter({0, 0.9f, 0});
    SceneObject& bar = root.CreateChild("Bar");
    bar.SetLayer(13);
    bar.GetTransform().SetLocalPosition({0, 1.2f, 0.5f});
    // Bar runs along x from -1 to 1, while the upright capsule reaches only 0.3 to each side, so a
    // ray down at x = 0.8 can meet Bar alone.
    bar.AddComponent<CapsuleCollider>(0.05f, 2.0f, CapsuleCollider::Axis::X);
    StepPhysics(1);

    const auto fromAbove = physics.Raycast({0.8f, 5, 0.5f}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(fromAbove);
    EXPECT_EQ(fromAbove->collider->GetSceneObject().Name(), "Bar");
    const auto bodyOnly = physics.Raycast({0, 5, 0}, {0, -1, 0}, 10.0f, LayerBit(9));
    ASSERT_TRUE(bodyOnly);
    EXPECT_EQ(bodyOnly->collider->GetSceneObject().Name(), "Character");
    EXPECT_NEAR(bodyOnly->point.y, 1.8f, 1e-3f);
    // The mask is matched with the layer of the collider's own object, 13 for Bar, not with the
    // root's layer 9.
    EXPECT_FALSE(physics.Raycast({0.8f, 5, 0.5f}, {0, -1, 0}, 10.0f, LayerBit(9)));
    EXPECT_EQ(Names(physics.OverlapBox({0.8f, 1.2f, 0.5f}, Vec3{0.1f})), (std::vector<std::string>{"Bar"}));
}

TEST_F(QueryTest, QueriesSeeWhereBodiesAreAfterTheLastStep) {
    SceneObject& ball = scene.CreateObject("Ball");
    ball.AddComponent<SphereCollider>(0.5f);
    auto& body = ball.AddComponent<RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 50});  // a radius and more per step
    // One step moves the ball 50 x 0.02 = 1 unit. Queries that saw it even one step late would
    // miss it, as its radius is 0.5.
    StepPhysics(20);
    const float z = ball.GetTransform().Position().z;
    ASSERT_NEAR(z, 20.0f, 1e-3f);
    const auto hit = physics.Raycast({0, 5, z}, {0, -1, 0}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_EQ(physics.OverlapBox({0, 0, z}, Vec3{0.1f}).size(), 1u);
}

}  // namespace
}  // namespace engine
