// The confetti of the finale: a cannon is a group of particle effects, one per paper colour, that
// shoot a burst of paper upwards and let it flutter down. They wait to be played.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Adds one child to `confetti` per paper colour, each an effect placed at `localPosition` and aimed
// along `degrees` (Euler angles turning the effect's forward axis; (-90, 0, 0) shoots straight up).
void AddConfettiCannon(engine::SceneObject& confetti, const engine::Vec3& localPosition,
                       const engine::Vec3& degrees);

}  // namespace game
