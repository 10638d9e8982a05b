// A wall across the track with a required plate count on a sign above it. The character smashes it
// by spending that many plates, or dies against it (the character decides; see
// CharacterCourseContacts). It reacts once: the first contact switches its trigger off. Broken, it
// flies apart into the chips of its visible model, which settle after ChipSettleSeconds and stay
// where they lie.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/WallType.h"

namespace game {

class DestructibleWall : public engine::Behaviour {
public:
    // How long the chips fly before they freeze.
    static constexpr float ChipSettleSeconds = 4.0f;
    // The chips' forward kick, in metres per second, is drawn between these.
    static constexpr float ChipMinSpeed = 1.0f;
    static constexpr float ChipMaxSpeed = 3.0f;

    struct Fields {
        // Below 0 counts as 0.
        int32_t requiredPlateCount = 0;
        // The volume tagged "DestructibleWall" that the character runs into.
        engine::Ref<engine::Collider> playerTrigger;
        // What stops anything passing while the wall stands.
        engine::Ref<engine::Collider> wallCollider;
        // The count shown on the sign; the label's parent object is the sign.
        engine::Ref<engine::TextLabel> countText;
        engine::Ref<engine::SceneObject> weakWallModel;
        engine::Ref<engine::SceneObject> normalWallModel;
        engine::Ref<engine::SceneObject> solidWallModel;
        WallType wallType = WallType::Normal;
    };

    explicit DestructibleWall(Fields fields);

    int32_t RequiredPlateCount() const { return _fields.requiredPlateCount; }
    WallType Type() const { return _fields.wallType; }
    // The chips of the visible model, as collected when the wall was created.
    const std::vector<engine::Ref<engine::RigidBody>>& WallChips() const { return _wallChips; }
    const std::vector<engine::Ref<engine::BoxCollider>>& WallChipColliders() const {
        return _wallChipColliders;
    }

    // The character has run into the wall: it will not react again.
    void OnCollided();
    // Opens the way and sends the chips flying forward.
    void DestroyWall();

protected:
    void Awake() override;

private:
    void SelectModel();
    engine::Routine ImpactChips();

    Fields _fields;
    std::vector<engine::Ref<engine::RigidBody>> _wallChips;
    std::vector<engine::Ref<engine::BoxCollider>> _wallChipColliders;
};

}  // namespace game
