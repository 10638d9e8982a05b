#include "app/autoplay/FinaleLineUp.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "app/autoplay/AutoplayPilot.h"
#include "app/autoplay/CourseSights.h"
#include "engine/scene/SceneObject.h"
#include "game/character/CharacterMoveGround.h"

namespace app {
namespace {

constexpr float LaneStep = 0.25f;
constexpr float PanelLaneStep = 0.5f;
// From deciding on a lane to the finger moving.
constexpr float ReactionSeconds = 0.1f;
// An enemy that has left its place by this much has been blown away.
constexpr float BlownDistance = 0.3f;
// The character lands on a panel once its feet come this close to the panel's edge.
constexpr float LandingReach = 0.3f;
// A panel counts as met on the way a little before the feet reach it, so that the path keeps clear
// of the edges of the panels it means to pass.
constexpr float PassingMargin = 0.4f;
constexpr float PanelProbeStep = 0.25f;
// How long the finger holds its first lane before it may turn to a second one, seconds.
constexpr float HoldTimes[] = {0.3f, 0.6f, 0.9f};
// A drift this small, metres per second, is a panel standing still.
constexpr float StillSpeed = 0.05f;
// Slide ends closer together than this, metres, are one spot: the panel does not slide.
constexpr float SameSpot = 0.05f;
// The sooner, the surer: what lies this far ahead counts half.
constexpr float HalfWorthDistance = 10.0f;
// Staying put wins a tie.
constexpr float MovePenaltyPerMetre = 0.01f;

float Half() {
    return game::CharacterMoveGround::TrackHalfWidth;
}

// "x12" reads as 12.
std::optional<int> ReadLabel(const engine::TextLabel* label) {
    if (!label || !label->GetSceneObject().ActiveInHierarchy()) {
        return std::nullopt;
    }
    const std::string_view text = label->Text();
    if (text.size() < 2 || text.front() != 'x') {
        return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Where the character is after `seconds`, dragged from `from` towards `lane` at the finger's speed.
float Towards(float from, float lane, float seconds) {
    const float travel = AutoplayPilot::SteeringSpeed * std::max(0.0f, seconds - ReactionSeconds);
    return from + std::clamp(lane - from, -travel, travel);
}

float Nearness(float distance) {
    return 1.0f / (1.0f + std::max(0.0f, distance) / HalfWorthDistance);
}

// Folds `x` back and forth between `low` and `high`, as a slide that turns at its ends.
float Reflect(float x, float low, float high) {
    const float span = high - low;
    float along = std::fmod(x - low, 2.0f * span);
    if (along < 0.0f) {
        along += 2.0f * span;
    }
    return low + (along <= span ? along : 2.0f * span - along);
}

}  // namespace

float FinaleLineUp::PanelSight::CenterAt(float seconds) const {
    if (std::abs(velocity) < StillSpeed) {
        return centerX;
    }
    // It turns at the ends it has been seen to turn at; it is taken to run on to the track's edge
    // otherwise.
    const float low = leftEnd.value_or(-Half());
    const float high = rightEnd.value_or(Half());
    const float ahead = centerX + velocity * seconds;
    return high - low > SameSpot ? Reflect(ahead, low, high) : std::clamp(ahead, low, high);
}

void FinaleLineUp::Survey(game::CharacterCore& character) {
    character_ = &character;
    enemies_.clear();
    for (game::BlowableEnemy* enemy : runtime_.FindObjectsOfType<game::BlowableEnemy>()) {
        enemies_.push_back({enemy, enemy->GetTransform().Position(), false});
    }
    bonusEnemies_.clear();
    for (game::BlowableBonusEnemy* enemy : runtime_.FindObjectsOfType<game::BlowableBonusEnemy>()) {
        bonusEnemies_.push_back({enemy,
                                 enemy->GetSceneObject().GetComponentInChildren<engine::TextLabel>(true),
                                 enemy->GetTransform().Position(), std::nullopt, false});
    }
    panels_.clear();
    for (game::BonusPanel* panel : runtime_.FindObjectsOfType<game::BonusPanel>()) {
        PanelSight sight;
        sight.panel = panel;
        sight.pad = panel->GetSceneObject().GetComponentInChildren<engine::BoxCollider>();
        sight.text = panel->GetSceneObject().GetComponentInChildren<engine::TextLabel>();
        panels_.push_back(std::move(sight));
    }
    landedLabel_.reset();
    collected_ = 0;
    blows_ = 0;
}

void FinaleLineUp::Watch() {
    if (!character_) {
        return;
    }
    for (StandingEnemy& standing : enemies_) {
        if (!standing.blown && (!standing.enemy || glm::distance(standing.enemy->GetTransform().Position(),
                                                                 standing.place) > BlownDistance)) {
            standing.blown = true;
            ++blows_;
        }
    }
    for (LabelledEnemy& labelled : bonusEnemies_) {
        if (labelled.collected) {
            continue;
        }
        const std::optional<int> label = labelled.enemy ? ReadLabel(labelled.text.Get()) : std::nullopt;
        if (label) {
            labelled.label = label;
        } else if (labelled.label) {
            // Its label went out as it was blown away: the run has taken its multiplier.
            labelled.collected = true;
            collected_ += *labelled.label;
        }
    }
    WatchPanels();
}

void FinaleLineUp::WatchPanels() {
    const double now = runtime_.GetTime().time;
    for (PanelSight& sight : panels_) {
        const engine::BoxCollider* pad = sight.pad.Get();
        if (!sight.panel || !pad) {
            continue;
        }
        const WorldBounds bounds =
            BoundsOf(pad->GetTransform().LocalToWorldMatrix(), pad->Center(), pad->Size() * 0.5f);
        const float center = (bounds.min.x + bounds.max.x) * 0.5f;
        if (sight.seenAt >= 0.0 && now > sight.seenAt) {
            const float velocity = (center - sight.centerX) / static_cast<float>(now - sight.seenAt);
            if (sight.velocity > StillSpeed && velocity < StillSpeed) {
                sight.rightEnd = sight.centerX;
            } else if (sight.velocity < -StillSpeed && velocity > -StillSpeed) {
                sight.leftEnd = sight.centerX;
            }
            sight.velocity = velocity;
        }
        sight.centerX = center;
        sight.halfWidth = (bounds.max.x - bounds.min.x) * 0.5f;
        sight.nearZ = bounds.min.z;
        sight.farZ = bounds.max.z;
        sight.topY = bounds.max.y;
        sight.seenAt = now;
        if (!sight.label) {
            sight.label = ReadLabel(sight.text.Get());
        }
    }
    if (!character_) {
        return;
    }
    // The panel under the feet, or the nearest whose edge they have come close enough to. Passing
    // close by one is no landing: the panel that counts is the one under the feet where the
    // character stops.
    const engine::Vec3 feet = character_->GetTransform().Position();
    float nearest = LandingReach;
    for (const PanelSight& sight : panels_) {
        if (!sight.label || std::abs(feet.y - sight.topY) > LandingReach ||
            feet.z < sight.nearZ - LandingReach || feet.z > sight.farZ + LandingReach) {
            continue;
        }
        const float outside = std::max(0.0f, std::abs(feet.x - sight.centerX) - sight.halfWidth);
        if (outside <= nearest) {
            nearest = outside;
            landedLabel_ = sight.label;
        }
    }
}

int FinaleLineUp::PathMultiplier() {
    Watch();
    return landedLabel_ ? *landedLabel_ : collected_;
}

int FinaleLineUp::Blows() {
    Watch();
    return blows_;
}

std::optional<float> FinaleLineUp::ChaseLane(std::vector<Target> targets, const engine::Vec3& position,
                                             float runSpeed) {
    if (targets.empty() || runSpeed <= 0.0f) {
        return std::nullopt;
    }
    const float steering = AutoplayPilot::SteeringSpeed;
    std::ranges::sort(targets, {}, &Target::z);
    // From the farthest back, so that what can follow a target is known when it is reached.
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        float after = 0.0f;
        for (auto next = targets.rbegin(); next != target; ++next) {
            const float seconds = (next->z - target->z) / runSpeed;
            if (seconds > 0.0f && std::abs(next->x - target->x) - HitReach <= steering * seconds) {
                after = std::max(after, next->chain);
            }
        }
        target->chain = target->worth + after;
    }
    const Target* best = nullptr;
    for (const Target& target : targets) {
        const float seconds = (target.z - position.z) / runSpeed;
        const bool reachable = std::abs(target.x - position.x) - HitReach <=
                               steering * std::max(0.0f, seconds - ReactionSeconds);
        if (reachable && (!best || target.chain > best->chain + 1e-4f)) {
            best = &target;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    return std::clamp(best->x, -Half(), Half());
}

std::optional<float> FinaleLineUp::FightLane(const engine::Vec3& position, float runSpeed, bool mayHit,
                                             float range) {
    std::vector<Target> targets;
    for (const StandingEnemy& standing : enemies_) {
        const float ahead = standing.place.z - position.z;
        if (!standing.blown && ahead > 0.0f && ahead < range) {
            targets.push_back({standing.place.x, standing.place.z, Nearness(ahead), 0.0f});
        }
    }
    if (targets.empty()) {
        return std::nullopt;
    }
    if (!mayHit) {
        return DodgeLane(position, runSpeed);
    }
    const std::optional<float> chase = ChaseLane(std::move(targets), position, runSpeed);
    return chase ? chase : DodgeLane(position, runSpeed);
}

std::optional<float> FinaleLineUp::DodgeLane(const engine::Vec3& position, float runSpeed) const {
    if (runSpeed <= 0.0f) {
        return std::nullopt;
    }
    std::optional<float> best;
    float bestCost = INFINITY;
    for (float lane = -Half(); lane <= Half() + 0.01f; lane += LaneStep) {
        float cost = MovePenaltyPerMetre * std::abs(lane - position.x);
        for (const StandingEnemy& standing : enemies_) {
            const float ahead = standing.place.z - position.z;
            if (standing.blown || ahead < -HitReach || ahead > SightRange) {
                continue;
            }
            const float there = Towards(position.x, lane, std::max(0.0f, ahead) / runSpeed);
            if (std::abs(there - standing.place.x) < DodgeClearance) {
                cost += Nearness(ahead);
            }
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = lane;
        }
    }
    return best;
}

std::optional<float> FinaleLineUp::EndRunLane(const engine::Vec3& position, float runSpeed) {
    if (std::ranges::any_of(panels_, [&](const PanelSight& sight) {
            return sight.label && sight.farZ > position.z && sight.nearZ < position.z + SightRange;
        })) {
        return PanelLane(position, runSpeed);
    }
    std::vector<Target> targets;
    for (const LabelledEnemy& labelled : bonusEnemies_) {
        const float ahead = labelled.place.z - position.z;
        if (labelled.enemy && !labelled.collected && labelled.label && ahead > 0.0f && ahead < SightRange) {
            targets.push_back(
                {labelled.place.x, labelled.place.z, static_cast<float>(*labelled.label), 0.0f});
        }
    }
    return ChaseLane(std::move(targets), position, runSpeed);
}

template <class Path>
int FinaleLineUp::PanelMet(const engine::Vec3& position, float runSpeed, const Path& path) const {
    for (float ahead = 0.0f; ahead <= SightRange; ahead += PanelProbeStep) {
        const float z = position.z + ahead;
        const float seconds = ahead / runSpeed;
        const float x = path(seconds);
        for (const PanelSight& sight : panels_) {
            if (sight.label && z >= sight.nearZ - PassingMargin && z <= sight.farZ + PassingMargin &&
                std::abs(x - sight.CenterAt(seconds)) <= sight.halfWidth + PassingMargin) {
                return *sight.label;
            }
        }
    }
    return 0;
}

std::optional<float> FinaleLineUp::PanelLane(const engine::Vec3& position, float runSpeed) const {
    if (runSpeed <= 0.0f) {
        return std::nullopt;
    }
    std::optional<float> best;
    float bestScore = 0.0f;
    const auto consider = [&](float lane, int label) {
        const float score = static_cast<float>(label) - MovePenaltyPerMetre * std::abs(lane - position.x);
        if (label > 0 && (!best || score > bestScore)) {
            bestScore = score;
            best = lane;
        }
    };
    // A lane straight away, or one held for a while before turning to a second: through the gap
    // between two panels and then onto the one behind them.
    for (float first = -Half(); first <= Half() + 0.01f; first += PanelLaneStep) {
        consider(first, PanelMet(position, runSpeed,
                                 [&](float seconds) { return Towards(position.x, first, seconds); }));
        for (const float hold : HoldTimes) {
            const float turnAt = Towards(position.x, first, hold);
            for (float second = -Half(); second <= Half() + 0.01f; second += PanelLaneStep) {
                consider(first, PanelMet(position, runSpeed, [&](float seconds) {
                             return seconds < hold
                                        ? Towards(position.x, first, seconds)
                                        : Towards(turnAt, second, seconds - hold + ReactionSeconds);
                         }));
            }
        }
    }
    return best;
}

}  // namespace app
