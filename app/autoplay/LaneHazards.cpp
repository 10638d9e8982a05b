#include "app/autoplay/LaneHazards.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/character/CharacterMagnetism.h"

namespace app {
namespace {

// Moving obstacles are followed in steps of a physics step while the bar passes them.
constexpr float SampleSeconds = 0.02f;
// The probe under the feet that finds a floor field reaches this far either side.
constexpr float FeetReach = 0.1f;
// How far beside its feet the character's reach meets a door's volume.
constexpr float DoorReach = 0.55f;

// Whether a world-aligned box (centre, half size) reaches into the obstacle's box, in the frame
// whose inverse is `toLocal`. Only the obstacle's axes are tested, which may call a near miss a
// touch but never a touch a miss.
bool Reaches(const engine::Mat4& toLocal, const Obstacle& obstacle, const engine::Vec3& centre,
             const engine::Vec3& half) {
    // The obstacle's box need not be centred on its own origin, so its centre is taken off after
    // the change of frame.
    const engine::Vec3 local = engine::Vec3{toLocal * engine::Vec4{centre, 1.0f}} - obstacle.center;
    for (int axis = 0; axis < 3; ++axis) {
        // Half the box's extent along this obstacle axis. With the obstacle turned 45 degrees
        // about the vertical, a box of half size 0.5 by 0.5 on the ground reaches about 0.71 along
        // it.
        const float reach = std::abs(toLocal[0][axis]) * half.x + std::abs(toLocal[1][axis]) * half.y +
                            std::abs(toLocal[2][axis]) * half.z;
        if (std::abs(local[axis]) > obstacle.halfSize[axis] + reach) {
            return false;
        }
    }
    return true;
}

// How far in front of and behind the feet the boxes reach along the track.
float ReachAlong(const std::vector<CarriedBox>& boxes) {
    // One figure serves both directions: a box 0.3 ahead with half depth 0.2 gives 0.5 in front
    // and behind. No boxes give 0.
    float depth = 0.0f;
    for (const CarriedBox& box : boxes) {
        depth = std::max(depth, std::abs(box.offset.z) + box.halfSize.z);
    }
    return depth;
}

}  // namespace

LaneHazards::LaneHazards(Runner runner, float halfWidth)
    : runner_(std::move(runner)), halfWidth_(halfWidth) {}

float LaneHazards::GridX(size_t index) const {
    return -halfWidth_ + GridStep * static_cast<float>(index);
}

// Rows without a loss are dropped, and so is an empty row, so a stored threat has at least one
// lane to look up.
void LaneHazards::Keep(float distance, float past, const std::vector<float>& loss) {
    if (std::ranges::all_of(loss, [](float plates) { return plates <= 0.0f; })) {
        return;
    }
    const auto slack = static_cast<ptrdiff_t>(std::lround(AimSlack / GridStep));
    const auto size = static_cast<ptrdiff_t>(loss.size());
    Threat threat;
    threat.distance = std::max(0.0f, distance);
    // The floor keeps the times finite at a standstill: something 5 m ahead is then 50 seconds
    // away.
    const float speed = std::max(runner_.runSpeed, 0.1f);
    threat.seconds = threat.distance / speed;
    threat.pastSeconds = std::max(threat.seconds, past / speed);
    threat.loss.resize(loss.size());
    // Each lane takes the worst loss within the slack, as the finger may land that far off. With a
    // slack of 2 steps, 0 0 0 3 0 0 0 becomes 0 3 3 3 3 3 0.
    for (ptrdiff_t i = 0; i < size; ++i) {
        const auto from = loss.begin() + std::max<ptrdiff_t>(0, i - slack);
        const auto to = loss.begin() + std::min(size, i + slack + 1);
        threat.loss[static_cast<size_t>(i)] = *std::max_element(from, to);
    }
    threats_.push_back(std::move(threat));
}

// Computes the loss for holding one lane during the whole pass. The body is tested against every
// obstacle, the plates only where the obstacle takes them; a touched plate costs 1 and the body
// BodyClash.
std::vector<float> LaneHazards::PassLoss(const Obstacle& obstacle) const {
    const size_t lanes = GridSize();
    std::vector<CarriedBox> carried = obstacle.takesPlates ? runner_.plates : std::vector<CarriedBox>{};
    const size_t bodyIndex = carried.size();
    carried.push_back(runner_.body);
    const auto worth = [bodyIndex](size_t box) { return box == bodyIndex ? BodyClash : 1.0f; };
    std::vector<float> loss(lanes, 0.0f);

    if (!obstacle.Moves()) {
        // The whole bar passes through the volume's stretch of track: only across and up matter.
        const engine::Mat4 toLocal = glm::inverse(obstacle.toWorld);
        // The boxes' own offsets along the track are left out, since each box crosses this middle
        // plane at some moment.
        const float z = (obstacle.nearZ + obstacle.farZ) * 0.5f;
        for (size_t lane = 0; lane < lanes; ++lane) {
            for (size_t box = 0; box < carried.size(); ++box) {
                const engine::Vec3 centre{GridX(lane) + carried[box].offset.x,
                                          obstacle.groundY + carried[box].offset.y, z};
                if (Reaches(toLocal, obstacle, centre, carried[box].halfSize)) {
                    loss[lane] += worth(box);
                }
            }
        }
        return loss;
    }

    if (runner_.runSpeed <= 0.0f) {
        return loss;
    }
    const float depth = ReachAlong(carried);
    // From the bar's front reaching the near edge to its back leaving the far one. Feet at 10,
    // edges at 16 and 18, depth 1 and speed 5 give 1.0 to 1.8 seconds.
    const float start = std::max(0.0f, (obstacle.nearZ - depth - runner_.feet.z) / runner_.runSpeed);
    const float end = (obstacle.farZ + depth - runner_.feet.z) / runner_.runSpeed;
    // Remembers what was already hit, so a plate touching the obstacle over several samples is
    // lost once.
    std::vector<std::vector<bool>> hit(lanes, std::vector<bool>(carried.size(), false));
    for (float t = start; t <= end; t += SampleSeconds) {
        const engine::Mat4 pose = obstacle.PoseAt(t);
        const WorldBounds reach = BoundsOf(pose, obstacle.center, obstacle.halfSize);
        const float z = runner_.feet.z + runner_.runSpeed * t;
        // Skips moments when the bar and the volume are apart along the track, before the costlier
        // inverse and lane loops.
        if (z + depth < reach.min.z || z - depth > reach.max.z) {
            continue;
        }
        const engine::Mat4 toLocal = glm::inverse(pose);
        for (size_t lane = 0; lane < lanes; ++lane) {
            for (size_t box = 0; box < carried.size(); ++box) {
                const CarriedBox& part = carried[box];
                // Here the offset along the track counts, because the obstacle's pose differs by
                // the time a rear box arrives.
                const engine::Vec3 centre{GridX(lane) + part.offset.x, obstacle.groundY + part.offset.y,
                                          z + part.offset.z};
                // Most boxes are nowhere near the volume's outline: only the others are looked at closely.
                const bool near =
                    centre.x + part.halfSize.x >= reach.min.x && centre.x - part.halfSize.x <= reach.max.x &&
                    centre.y + part.halfSize.y >= reach.min.y && centre.y - part.halfSize.y <= reach.max.y;
                if (hit[lane][box] || !near) {
                    continue;
                }
                if (Reaches(toLocal, obstacle, centre, part.halfSize)) {
                    hit[lane][box] = true;
                    loss[lane] += worth(box);
                }
            }
        }
    }
    return loss;
}

// An obstacle is dropped only once the rearmost plate is past it, not when the feet are.
void LaneHazards::Add(const Obstacle& obstacle) {
    const float depth = ReachAlong(runner_.plates);
    if (obstacle.farZ + depth < runner_.feet.z) {
        return;
    }
    Keep(obstacle.nearZ - depth - runner_.feet.z, obstacle.farZ + depth - runner_.feet.z, PassLoss(obstacle));
}

void LaneHazards::Add(const FieldPatch& field) {
    if (field.farZ < runner_.feet.z || runner_.runSpeed <= 0.0f) {
        return;
    }
    const float onField = (field.farZ - std::max(field.nearZ, runner_.feet.z)) / runner_.runSpeed;
    const float pulled = std::min(static_cast<float>(runner_.plateCount),
                                  std::ceil(onField / game::CharacterMagnetism::MagneticFieldCheckInterval));
    std::vector<float> loss(GridSize(), 0.0f);
    for (size_t lane = 0; lane < loss.size(); ++lane) {
        const float x = GridX(lane);
        if (x >= field.minX - FeetReach && x <= field.maxX + FeetReach) {
            loss[lane] = pulled;
        }
    }
    Keep(field.nearZ - runner_.feet.z, field.farZ - runner_.feet.z, loss);
}

// A door has no depth along the track, so the threat begins and ends at the same distance.
void LaneHazards::AddBadDoor(float minX, float maxX, float z, float plates) {
    std::vector<float> loss(GridSize(), 0.0f);
    for (size_t lane = 0; lane < loss.size(); ++lane) {
        const float x = GridX(lane);
        if (x >= minX - DoorReach && x <= maxX + DoorReach) {
            loss[lane] = plates;
        }
    }
    Keep(z - runner_.feet.z, z - runner_.feet.z, loss);
}

// The cheapest lane between two positions, given in either order; positions off the grid count as
// its edge lane.
float LaneHazards::LeastLoss(const Threat& threat, float fromX, float toX) const {
    const float last = static_cast<float>(threat.loss.size() - 1);
    const auto index = [&](float x) { return std::clamp((x + halfWidth_) / GridStep, 0.0f, last); };
    const float from = index(std::min(fromX, toX));
    const float to = index(std::max(fromX, toX));
    // The small tolerance keeps a lane lying right at an end of the span from being lost to
    // rounding.
    auto first = static_cast<size_t>(std::ceil(from - 1e-3f));
    auto end = static_cast<size_t>(std::floor(to + 1e-3f));
    // A span between two neighbouring lanes holds neither: 3.2 to 3.4 gives first 4 and end 3. The
    // lane nearest its middle, 3, stands in.
    if (first > end) {
        first = end = static_cast<size_t>(std::lround((from + to) * 0.5f));
    }
    return *std::min_element(threat.loss.begin() + static_cast<ptrdiff_t>(first),
                             threat.loss.begin() + static_cast<ptrdiff_t>(end) + 1);
}

}  // namespace app
