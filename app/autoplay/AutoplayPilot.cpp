#include "app/autoplay/AutoplayPilot.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "app/autoplay/LaneHazards.h"
#include "game/character/CharacterMoveGround.h"

namespace app {
namespace {

constexpr int FramesBetweenLooks = 6;
constexpr float LaneStep = 0.25f;
constexpr float SightRange = 30.0f;
// Walls are sized up from farther off: their signs read from afar, and plates take a while to find.
constexpr float WallSightRange = 60.0f;
// How close to a pile's centre the character must pass to take it.
constexpr float PickupReach = 0.6f;
// Where ground is looked for ahead, metres: about a second and a half of running.
constexpr float FootingSamples[] = {1.0f, 2.0f, 5.0f, 8.0f, 11.0f};
constexpr float MissingFootingPenalty = 1000.0f;
// Staying put wins a tie, so the bot does not wander between equal lanes.
constexpr float MovePenaltyPerMetre = 0.05f;
constexpr float LargestAimOffset = 0.2f;
// The sooner, the surer: what lies this far ahead counts half.
constexpr float HalfWorthDistance = 10.0f;
// From deciding on a lane to the finger moving: the next look and the drag's lag.
constexpr float ReactionSeconds = 0.25f;
// A choice door adds or takes this many plates; the character passes a doorway's middle
// comfortably this far from its edges.
constexpr float DoorPlates = 5.0f;
constexpr float DoorwayMargin = 0.8f;
// Plates to spare beyond a wall's count under which plates count double, and under which four times.
constexpr int CloseSpare = 6;
constexpr int ShortSpare = 3;

// What each pickup is worth, in plates: less than a plate, except the magnet, which brings piles
// in by itself.
float CollectableWorth(CollectableKind kind) {
    switch (kind) {
        case CollectableKind::Coin:
            return 0.06f;
        case CollectableKind::Diamond:
            return 0.2f;
        case CollectableKind::ItemMagnet:
            return 2.0f;
        case CollectableKind::Portal:
            return 0.1f;
    }
    return 0.0f;
}

// How close the character must pass to take it.
float CollectableReach(CollectableKind kind) {
    return kind == CollectableKind::ItemMagnet ? 1.0f : 0.8f;
}

float Nearness(float distance) {
    return 1.0f / (1.0f + std::max(0.0f, distance) / HalfWorthDistance);
}

}  // namespace

// What one look at the course takes in.
struct AutoplayPilot::Look {
    engine::Vec3 position{0.0f};
    float runSpeed = 0.0f;
    int plates = 0;
    std::optional<WallSight> wall;
    std::optional<float> finishZ;
    LaneHazards hazards;
    std::vector<Target> targets;

    float SecondsTo(float z) const {
        return runSpeed > 0.0f ? std::max(0.0f, z - position.z) / runSpeed : 0.0f;
    }
    // A plate taken or lost at z: worth more while a wall ahead of it asks for nearly all the bar has.
    float PlateWorth(float z) const {
        if (!wall || z >= wall->z) {
            return 1.0f;
        }
        const int spare = plates - wall->requiredPlates;
        return spare < ShortSpare ? 4.0f : spare < CloseSpare ? 2.0f : 1.0f;
    }
    void Add(float x, float z, float reach, float worth) {
        targets.push_back({x, SecondsTo(z), reach, worth * Nearness(z - position.z), 0.0f});
    }
};

float AutoplayPilot::TargetX(const engine::Vec3& position, float runSpeed) {
    view_.Watch();
    if (--framesToNextLook_ <= 0) {
        framesToNextLook_ = FramesBetweenLooks;
        const float lane = BestLane(position, runSpeed);
        if (lane != lane_) {
            lane_ = lane;
            aimOffset_ = std::uniform_real_distribution<float>(-LargestAimOffset, LargestAimOffset)(random_);
        }
    }
    const float half = game::CharacterMoveGround::TrackHalfWidth;
    return std::clamp(lane_ + aimOffset_, -half, half);
}

AutoplayPilot::Look AutoplayPilot::TakeLook(const engine::Vec3& position, float runSpeed) {
    const int plates = view_.PlateCount();
    Look look{position,
              runSpeed,
              plates,
              view_.WallAhead(position.z, WallSightRange),
              view_.FinishZ(),
              LaneHazards(Runner{position, runSpeed, plates, view_.Stack(), view_.Body()},
                          game::CharacterMoveGround::TrackHalfWidth),
              {}};
    for (const Obstacle& obstacle : view_.ObstaclesAhead(position.z, SightRange)) {
        look.hazards.Add(obstacle);
    }
    for (const FieldPatch& field : view_.FieldsAhead(position.z, SightRange)) {
        look.hazards.Add(field);
    }
    PileTargets(look);
    CollectableTargets(look);
    GoodDoorTargets(look);
    LinkTargets(look);
    return look;
}

void AutoplayPilot::LinkTargets(Look& look) {
    // Latest first, so that what follows a target is known when the target is reached.
    std::ranges::sort(look.targets, {}, &Target::seconds);
    for (auto target = look.targets.rbegin(); target != look.targets.rend(); ++target) {
        float after = 0.0f;
        for (auto next = look.targets.rbegin(); next != target; ++next) {
            const float across = std::abs(next->x - target->x) - next->reach;
            if (next->seconds > target->seconds &&
                across <= SteeringSpeed * (next->seconds - target->seconds)) {
                after = std::max(after, next->chain);
            }
        }
        target->chain = target->worth + after;
    }
}

AutoplayPilot::Pursuit AutoplayPilot::RunFor(const Look& look, float lane) {
    // The first target the lane passes through that the finger can still reach.
    const Target* first = nullptr;
    for (const Target& target : look.targets) {
        if (std::abs(target.x - lane) <= target.reach &&
            std::abs(target.x - look.position.x) <= SteeringSpeed * target.seconds + target.reach) {
            first = &target;
            break;
        }
    }
    if (!first) {
        return {};
    }
    // Then the best run of targets on from where the lane passes it.
    float after = 0.0f;
    for (const Target& next : look.targets) {
        if (next.seconds > first->seconds &&
            std::abs(next.x - lane) - next.reach <= SteeringSpeed * (next.seconds - first->seconds)) {
            after = std::max(after, next.chain);
        }
    }
    return {first->worth + after, first->seconds};
}

float AutoplayPilot::FootingScore(const Look& look, float lane) {
    float score = 0.0f;
    const float x = look.position.x;
    for (const float ahead : FootingSamples) {
        const float z = look.position.z + ahead;
        // The run ends on the first panel the character lands on: what lies past it does not matter.
        if (look.finishZ && z > *look.finishZ) {
            break;
        }
        // Where the character is by then on its way to the lane.
        const float travel = SteeringSpeed * look.SecondsTo(z);
        if (!view_.HasFooting(x + std::clamp(lane - x, -travel, travel), z)) {
            // The nearer the hole, the more it matters.
            score -= MissingFootingPenalty / ahead;
        }
    }
    return score;
}

void AutoplayPilot::PileTargets(Look& look) const {
    for (const PlatePile& pile : view_.PilesAhead(look.position.z, SightRange)) {
        look.Add(pile.position.x, pile.position.z, PickupReach,
                 static_cast<float>(pile.plates) * look.PlateWorth(pile.position.z));
    }
}

void AutoplayPilot::CollectableTargets(Look& look) const {
    for (const Collectable& thing : view_.CollectablesAhead(look.position.z, SightRange)) {
        look.Add(thing.position.x, thing.position.z, CollectableReach(thing.kind),
                 CollectableWorth(thing.kind));
    }
}

void AutoplayPilot::GoodDoorTargets(Look& look) const {
    const float half = game::CharacterMoveGround::TrackHalfWidth;
    for (DoorPairSight pair : view_.DoorPairsAhead(look.position.z, SightRange)) {
        if (takeBadDoors_ && pair.good != GoodSide::Unknown) {
            pair.good = pair.good == GoodSide::Left ? GoodSide::Right : GoodSide::Left;
        }
        const float bad =
            std::min<float>(DoorPlates, static_cast<float>(look.plates)) * look.PlateWorth(pair.z);
        if (pair.good == GoodSide::Left) {
            look.hazards.AddBadDoor(pair.rightMinX, pair.rightMaxX, pair.z, bad);
        } else if (pair.good == GoodSide::Right) {
            look.hazards.AddBadDoor(pair.leftMinX, pair.leftMaxX, pair.z, bad);
        } else {
            continue;
        }
        // Well inside the good doorway, clear of the bad door beside it, and on the track.
        const bool left = pair.good == GoodSide::Left;
        const float from =
            left ? std::max(pair.leftMinX, -half) : std::max(pair.leftMaxX, pair.rightMinX) + DoorwayMargin;
        const float to =
            left ? std::min(pair.leftMaxX, pair.rightMinX) - DoorwayMargin : std::min(pair.rightMaxX, half);
        if (from < to) {
            look.Add((from + to) * 0.5f, pair.z, (to - from) * 0.5f, DoorPlates * look.PlateWorth(pair.z));
        }
    }
}

float AutoplayPilot::HazardLosses(const Look& look, float lane, float committedSeconds) const {
    const float x = look.position.x;
    const float committed = std::max(committedSeconds, std::abs(lane - x) / SteeringSpeed);
    float losses = 0.0f;
    for (const Threat& threat : look.hazards.Threats()) {
        // Held to the lane until then, the character may still dodge afterwards.
        const float freedom =
            threat.seconds > committed
                ? SteeringSpeed * std::max(0.0f, threat.seconds - committed - ReactionSeconds)
                : 0.0f;
        // Where the character is as it meets the threat and as it leaves it behind: the lane must
        // keep clear all the way past.
        float plates = 0.0f;
        for (const float seconds : {threat.seconds, threat.pastSeconds}) {
            const float travel = SteeringSpeed * seconds;
            const float there = x + std::clamp(lane - x, -travel, travel);
            plates = std::max(plates, look.hazards.LeastLoss(threat, there - freedom, there + freedom));
        }
        losses += plates * look.PlateWorth(look.position.z + threat.distance) * Nearness(threat.distance);
    }
    return losses;
}

float AutoplayPilot::BestLane(const engine::Vec3& position, float runSpeed) {
    const Look look = TakeLook(position, runSpeed);
    const float half = game::CharacterMoveGround::TrackHalfWidth;
    float best = lane_;
    float bestScore = -INFINITY;
    for (float lane = -half; lane <= half + 0.01f; lane += LaneStep) {
        const Pursuit pursuit = RunFor(look, lane);
        const float score = FootingScore(look, lane) - MovePenaltyPerMetre * std::abs(lane - position.x) +
                            pursuit.worth - HazardLosses(look, lane, pursuit.committedSeconds);
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    return best;
}

}  // namespace app
