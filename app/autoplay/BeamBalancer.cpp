#include "app/autoplay/BeamBalancer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace app {
namespace {

constexpr float RadiansPerDegree = 3.14159265f / 180.0f;
// How hard the bot pushes back against the lean (per radian) and against its growth (per radian a
// second), in the lean's own angular acceleration: a firm, well-damped hand that settles a kick
// in about half a second.
constexpr float LeanStiffness = 25.0f;
constexpr float LeanDamping = 8.0f;
// The lean's growth is read over a few frames: the body moves only in physics steps, which do not
// fall in every frame.
constexpr double RateWindowSeconds = 0.045;
constexpr double SightingsKeptSeconds = 0.2;
// A quick player's moment between feeling the beam underfoot and the first push.
constexpr double ReactionSeconds = 0.1;

}  // namespace

void BeamBalancer::Survey() {
    beamColliders_.clear();
    for (engine::BoxCollider* collider : runtime_.FindObjectsOfType<engine::BoxCollider>()) {
        if (collider->GetSceneObject().Layer() == game::LayerNo::BALANCE_BEAM) {
            beamColliders_.emplace_back(collider);
        }
    }
}

std::optional<BeamSpan> BeamBalancer::BeamAhead(float z, float range) const {
    std::optional<BeamSpan> nearest;
    for (const engine::Ref<engine::BoxCollider>& beam : beamColliders_) {
        if (!beam || !beam->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        const engine::Transform& transform = beam->GetTransform();
        const engine::Vec3 centre = transform.Position();
        const engine::Vec3 scale = transform.LossyScale();
        const float halfLength = beam->Size().z * scale.z * 0.5f;
        const BeamSpan span{centre.x, beam->Size().x * scale.x * 0.5f, centre.z - halfLength,
                            centre.z + halfLength};
        if (span.endZ > z && span.startZ < z + range && (!nearest || span.startZ < nearest->startZ)) {
            nearest = span;
        }
    }
    return nearest;
}

float BeamBalancer::LeanRate() const {
    if (leans_.size() < 2) {
        return 0.0f;
    }
    const auto& [latestTime, latestLean] = leans_.back();
    for (auto it = leans_.rbegin(); it != leans_.rend(); ++it) {
        if (latestTime - it->first >= RateWindowSeconds) {
            return (latestLean - it->second) / static_cast<float>(latestTime - it->first);
        }
    }
    const auto& [oldestTime, oldestLean] = leans_.front();
    return latestTime > oldestTime ? (latestLean - oldestLean) / static_cast<float>(latestTime - oldestTime)
                                   : 0.0f;
}

std::optional<float> BeamBalancer::Drag(double now, float leanDegrees, int leftHeavier,
                                        const game::CharacterSetting& tuning, float aimDegrees) {
    if (leans_.empty()) {
        ++beams_;
        steppedOnAt_ = now;
    }
    leans_.emplace_back(now, leanDegrees);
    while (leans_.size() > 2 && now - leans_.front().first > SightingsKeptSeconds) {
        leans_.pop_front();
    }
    largestLean_ = std::max(largestLean_, std::abs(leanDegrees));
    if (now - steppedOnAt_ < ReactionSeconds || tuning.HTorqueOnBalanceBeam() <= 0.0f) {
        return std::nullopt;
    }
    // The heavier end's pull is cancelled outright; what lean is left, or still growing, is pushed
    // back on top of that. A drag to the right leans the body to the right.
    const float pull = tuning.HTorquePerWeightPlate() * static_cast<float>(leftHeavier);
    const float pushBack = LeanStiffness * (leanDegrees - aimDegrees) * RadiansPerDegree +
                           LeanDamping * LeanRate() * RadiansPerDegree;
    return (pull + pushBack) / tuning.HTorqueOnBalanceBeam();
}

}  // namespace app
