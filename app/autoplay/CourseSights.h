// What the autoplay bot makes of the course ahead: plain records that CourseView fills from what
// is on the screen and the pilot weighs. Positions are world positions: across the track is x,
// along it z, up y.
#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace app {

class HeightRhythm;

struct PlatePile {
    engine::Vec3 position{0.0f};
    int plates = 0;
};

// Something worth running through that does not go on the bar.
enum class CollectableKind { Coin, Diamond, ItemMagnet, Portal };

struct Collectable {
    engine::Vec3 position{0.0f};
    CollectableKind kind = CollectableKind::Coin;
};

// The world-aligned box around something.
struct WorldBounds {
    engine::Vec3 min{0.0f};
    engine::Vec3 max{0.0f};
};

// The world-aligned box around a box given in the frame `toWorld`.
WorldBounds BoundsOf(const engine::Mat4& toWorld, const engine::Vec3& center, const engine::Vec3& halfSize);

// A box seen relative to the character's feet: a plate on the bar, or the body itself.
struct CarriedBox {
    engine::Vec3 offset{0.0f};
    engine::Vec3 halfSize{0.0f};
};

// The volume of something in the way: a box in a frame of its own, with how it is seen to move.
struct Obstacle {
    // Knocks or pulls off the plates that reach into it; otherwise it only stands in the body's
    // way (a post), which a runner steers around all the same.
    bool takesPlates = true;
    engine::Mat4 toWorld{1.0f};
    engine::Vec3 center{0.0f};
    engine::Vec3 halfSize{0.5f};
    // The height of the ground it stands on, where the character's feet will be passing it.
    float groundY = 0.0f;
    // Turning about the world vertical through `pivot`, radians a second.
    float turnRate = 0.0f;
    engine::Vec3 pivot{0.0f};
    // Rising and sinking in a loop of its own; owned by the view, valid until the view looks again.
    const HeightRhythm* rhythm = nullptr;
    double seenAt = 0.0;
    // The stretch along the track that it reaches, whichever way it turns.
    float nearZ = 0.0f;
    float farZ = 0.0f;

    bool Moves() const { return turnRate != 0.0f || rhythm != nullptr; }
    // Where its frame will be `seconds` from when it was seen.
    engine::Mat4 PoseAt(float seconds) const;
};

// A floor field that pulls plates off while the feet are on it.
struct FieldPatch {
    float minX = 0.0f;
    float maxX = 0.0f;
    float nearZ = 0.0f;
    float farZ = 0.0f;
};

// Which door of a choice pair reads as the good one.
enum class GoodSide { Left, Right, Unknown };

struct DoorPairSight {
    float z = 0.0f;
    // The doorways across the track.
    float leftMinX = 0.0f;
    float leftMaxX = 0.0f;
    float rightMinX = 0.0f;
    float rightMaxX = 0.0f;
    GoodSide good = GoodSide::Unknown;
};

struct WallSight {
    float z = std::numeric_limits<float>::infinity();
    int requiredPlates = 0;
};

}  // namespace app
