// A thin trigger wall across the track that the character runs through: over the tallest body and
// a little below the piece, so that a course stepping down still runs through it, and seen by the
// character's volumes only, never by the ground probe.
#pragma once

namespace engine {
class SceneObject;
}

namespace game::kit {

void AddRunThroughVolume(engine::SceneObject& root, float width);

}  // namespace game::kit
