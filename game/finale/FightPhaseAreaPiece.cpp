#include "game/finale/FightPhaseAreaPiece.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleEffect.h"
#include "game/finale/FightPhaseArea.h"
#include "game/frame/LayerNo.h"
#include "game/frame/TagName.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec3;

// The gates span the track and its margins; their volumes reach over the tallest character.
constexpr float GateHalfWidth = 3.9f;
// Tall enough that the camera following the strongest character passes under the beam.
constexpr float GateHeight = 11.0f;
constexpr float PostSize = 0.5f;
constexpr float BeamThickness = 0.6f;
constexpr Vec3 TriggerSize{2.0f * GateHalfWidth, 4.0f, 1.0f};
constexpr float MatHalfWidth = 3.5f;
constexpr float MatThickness = 0.02f;
constexpr float StripeWidth = 0.25f;
// The thrown barbell hovers this high over the stretch, this far before the end gate: under its
// arch, over the enemies' heads and about at the camera's height, so that it waits in view at the
// way out of the fight. The landing point sits where the barbell's hover offset puts it there.
constexpr Vec3 HoverPoint{0.0f, 4.5f, -1.0f};

struct Looks {
    std::shared_ptr<engine::Material> startGate =
        SolidMaterial("FightStartGate", Color::FromBytes(255, 96, 40));
    std::shared_ptr<engine::Material> endGate = SolidMaterial("FightEndGate", Color::FromBytes(72, 200, 120));
    std::shared_ptr<engine::Material> beam = SolidMaterial("FightGateBeam", Color::FromBytes(40, 36, 52));
    std::shared_ptr<engine::Material> mat = SolidMaterial("FightArenaMat", Color::FromBytes(40, 164, 168));
    std::shared_ptr<engine::Material> stripe =
        SolidMaterial("FightArenaStripe", Color::FromBytes(255, 236, 120));
};

const Looks& Materials() {
    static const Looks looks;
    return looks;
}

engine::ParticleEffect::Settings GateSparks() {
    engine::ParticleEffect::Settings settings;
    settings.duration = 1.0f;
    settings.looping = true;
    settings.playOnAwake = true;
    settings.startLifetime = {0.8f, 1.2f};
    settings.startSpeed = {8.0f, 11.0f};
    settings.startSize = {0.25f, 0.4f};
    settings.startColor = Color::FromBytes(255, 226, 90);
    settings.endSize = 0.3f;
    settings.gravityModifier = 1.0f;
    settings.rateOverTime = 90.0f;
    settings.maxParticles = 128;
    settings.shapeRadius = 0.15f;
    settings.coneAngle = 12.0f;
    return settings;
}

engine::Collider& AddTrigger(engine::SceneObject& root, const std::string& name, const char* tag, float z) {
    engine::SceneObject& volume = root.CreateChild(name);
    volume.SetTag(tag);
    volume.SetLayer(LayerNo::IGNORE_RAYCAST);
    volume.GetTransform().SetLocalPosition({0.0f, TriggerSize.y * 0.5f, z});
    auto& trigger = volume.AddComponent<engine::BoxCollider>(TriggerSize);
    trigger.SetTrigger(true);
    return trigger;
}

// An arch over the track: two posts and a dark beam.
engine::SceneObject& AddGate(engine::SceneObject& root, const std::string& name, float z,
                             const std::shared_ptr<engine::Material>& posts) {
    const Looks& looks = Materials();
    engine::SceneObject& gate = root.CreateChild(name);
    gate.GetTransform().SetLocalPosition({0.0f, 0.0f, z});
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock(gate, side < 0.0f ? "LeftPost" : "RightPost",
                 {side * GateHalfWidth, GateHeight * 0.5f, 0.0f}, {PostSize, GateHeight, PostSize}, posts);
    }
    AddBlock(gate, "Beam", {0.0f, GateHeight, 0.0f},
             {2.0f * GateHalfWidth + PostSize, BeamThickness, BeamThickness}, looks.beam);
    return gate;
}

void BuildFightPhaseArea(engine::SceneObject& root, float length, float throwDistance) {
    const Looks& looks = Materials();
    FightPhaseArea::Fields fields;

    AddTrigger(root, "BarbellThrowTrigger", TagName::BARBELL_THROW_TRIGGER, -throwDistance);

    engine::SceneObject& startGate = AddGate(root, "StartGate", 0.0f, looks.startGate);
    fields.startTrigger = &AddTrigger(root, "StartTrigger", TagName::FIGHT_PHASE_START_TRIGGER, 0.0f);
    // Fountains of sparks at the feet of the posts, leaning a little over the track, in the camera's
    // view all the way to the gate.
    for (const float side : {-1.0f, 1.0f}) {
        engine::SceneObject& sparks =
            startGate.CreateChild("GateSparks" + std::to_string(fields.gateSparkEffects.size()));
        sparks.SetLayer(LayerNo::TRANSPARENT_FX);
        sparks.GetTransform().SetLocalPosition({side * (GateHalfWidth - PostSize), 0.2f, 0.0f});
        sparks.GetTransform().SetLocalEulerAngles({-75.0f, side > 0.0f ? -90.0f : 90.0f, 0.0f});
        fields.gateSparkEffects.push_back(&sparks.AddComponent<engine::ParticleEffect>(GateSparks()));
    }

    AddGate(root, "EndGate", length, looks.endGate);
    fields.endTrigger = &AddTrigger(root, "EndTrigger", TagName::FIGHT_PHASE_END_TRIGGER, length);
    engine::SceneObject& landing = root.CreateChild("BarbellLandingPos");
    landing.GetTransform().SetLocalPosition(Vec3{0.0f, 0.0f, length} + HoverPoint -
                                            FightPhaseArea::HoverOffset);
    fields.barbellLandingPos = &landing.GetTransform();

    // The arena: a red mat with yellow edges over the level's ground, drawn only.
    engine::SceneObject& arena = root.CreateChild("Arena");
    AddBlock(arena, "Mat", {0.0f, MatThickness * 0.5f, length * 0.5f},
             {2.0f * MatHalfWidth, MatThickness, length}, looks.mat);
    for (const float side : {-1.0f, 1.0f}) {
        AddBlock(arena, side < 0.0f ? "LeftStripe" : "RightStripe",
                 {side * (MatHalfWidth - StripeWidth * 0.5f), MatThickness, length * 0.5f},
                 {StripeWidth, MatThickness, length}, looks.stripe);
    }

    root.AddComponent<FightPhaseArea>(std::move(fields));
}

}  // namespace

LevelPiece FightPhaseAreaPiece() {
    return LevelPiece("FightPhaseArea",
                      {PieceField::Optional("length", 30.0f, {5.0f, 500.0f}),
                       PieceField::Optional("throwDistance", 10.0f, {1.0f, 100.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          BuildFightPhaseArea(root, fields.GetFloat("length"),
                                              fields.GetFloat("throwDistance"));
                      });
}

}  // namespace game
