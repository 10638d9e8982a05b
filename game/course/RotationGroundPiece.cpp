#include "game/course/RotationGroundPiece.h"

#include <string>

#include "engine/render/Primitives.h"
#include "game/course/RotationGround.h"
#include "game/kit/CourseBlocks.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float DiscThickness = 0.1f;
constexpr int Stripes = 3;

}  // namespace

LevelPiece RotationGroundPiece() {
    return LevelPiece("RotationGround", {PieceField::Optional("radius", 3.0f, {0.5f, 50.0f})},
                      [](engine::SceneObject& root, const PieceFields& fields) {
                          static const auto disc = engine::primitives::Cylinder(1.0f, 1.0f, 28);
                          static const auto box = engine::primitives::Box();
                          static const auto face =
                              SolidMaterial("RotationGround", engine::Color::FromBytes(64, 196, 186));
                          static const auto stripe =
                              SolidMaterial("RotationGroundStripe", engine::Color::FromBytes(248, 248, 240));

                          const float radius = fields.GetFloat("radius");
                          engine::SceneObject& turntable = root.CreateChild("Turntable");
                          AddPart(turntable, "Disc", disc, face, {0.0f, DiscThickness * 0.5f, 0.0f}, {},
                                  {radius, DiscThickness, radius});
                          // Stripes across the disc, so that its turning shows from any distance; each a
                          // little higher than the last, so that they cross cleanly in the middle.
                          for (int i = 0; i < Stripes; ++i) {
                              const float share = static_cast<float>(i) / Stripes;
                              AddPart(turntable, "Stripe" + std::to_string(i), box, stripe,
                                      {0.0f, DiscThickness + 0.01f + 0.01f * share, 0.0f},
                                      {0.0f, 180.0f * share, 0.0f}, {1.8f * radius, 0.02f, 0.14f * radius});
                          }
                          root.AddComponent<RotationGround>(turntable.GetTransform());
                      });
}

}  // namespace game
