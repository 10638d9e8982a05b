// A soft dark disc on the ground under a figure or a pickup, so that the eye can tell where on the
// track a thing stands at a glance. It is only drawn: no collider, no body, so the run plays the
// same with or without it. Every shadow shares one disc mesh and one see-through material, so that
// all of them batch into a few draws.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace engine {
class SceneObject;
}

namespace game {

// Keeps its object flat under the owner (its parent): at the owner's x/z, `heightAboveGround`
// below the owner's pivot, whatever way the owner turns.
class BlobShadow final : public engine::Behaviour {
public:
    explicit BlobShadow(float heightAboveGround = 0.0f) : _heightAboveGround(heightAboveGround) {}

    float HeightAboveGround() const { return _heightAboveGround; }

    // Lays the disc down at once; LateUpdate keeps it there as the owner moves.
    void FollowOwner();

protected:
    void Start() override { FollowOwner(); }
    void LateUpdate() override { FollowOwner(); }

private:
    float _heightAboveGround;
};

// A child of `owner` drawing the shared disc of `radius`, kept on the ground `heightAboveGround`
// below the owner's pivot. Going with the owner, it hides and goes when the owner does.
engine::SceneObject& AddBlobShadow(engine::SceneObject& owner, float radius, float heightAboveGround = 0.0f);

}  // namespace game
