/*
 * Turns the level's rail colliders into a lane for the bar to run in. Survey stores the colliders
 * on the rail layer, and StretchAhead reads their transforms at each call to pick out the next
 * group of overlapping rails. SafestLane takes that group, samples lanes across the track through
 * RunsOf and has Carry judge each one. StretchAhead finds nothing until Survey has run, while
 * Carry and SafestLane work from the spans alone.
 */
#include "app/autoplay/RailLineUp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "game/frame/LayerNo.h"

namespace app {
namespace {

// How finely lanes across the track are tried.
constexpr float LaneSample = 0.02f;
// A lane that only skirts the rails stays this far inside the clear run of lanes.
constexpr float ClearMargin = 0.15f;

// Neighbouring sampled lanes with the same outcome, both ends included; a single lane has low
// equal to high.
struct Run {
    float low = 0.0f;
    float high = 0.0f;
    float Middle() const { return (low + high) * 0.5f; }
    float DistanceTo(float x) const { return x < low ? low - x : x > high ? x - high : 0.0f; }
};

std::vector<Run> RunsOf(const std::vector<RailSpan>& stretch, float halfWidth, RailCarry wanted) {
    std::vector<Run> runs;
    // Rounded, because the float quotient may fall just short of a whole number and truncation
    // would then drop the last lane. A halfWidth of 2 gives 200 steps, so 201 lanes from -2 to 2.
    const int samples = static_cast<int>(std::lround(2.0f * halfWidth / LaneSample));
    bool inRun = false;
    for (int i = 0; i <= samples; ++i) {
        const float x = -halfWidth + LaneSample * static_cast<float>(i);
        if (RailLineUp::Carry(stretch, x) == wanted) {
            if (!inRun) {
                runs.push_back({x, x});
                inRun = true;
            }
            runs.back().high = x;
        } else {
            inRun = false;
        }
    }
    return runs;
}

}  // namespace

void RailLineUp::Survey() {
    rails_.clear();
    for (engine::BoxCollider* collider : runtime_.FindObjectsOfType<engine::BoxCollider>()) {
        if (collider->GetSceneObject().Layer() == game::LayerNo::RAIL) {
            rails_.emplace_back(collider);
        }
    }
}

std::vector<RailSpan> RailLineUp::StretchAhead(float barZ, float range) const {
    std::vector<RailSpan> spans;
    for (const engine::Ref<engine::BoxCollider>& rail : rails_) {
        // Checked at each call, so a rail switched off since the survey no longer counts.
        if (!rail || !rail->GetSceneObject().ActiveInHierarchy()) {
            continue;
        }
        const engine::Transform& transform = rail->GetTransform();
        const engine::Vec3 centre = transform.Position();
        // Vector from the centre to one end. Only its z is used below, and min and max order the
        // ends for a rail that faces backwards.
        const engine::Vec3 half = transform.Forward() * (rail->Size().z * transform.LossyScale().z * 0.5f);
        const float a = (centre - half).z;
        const float b = (centre + half).z;
        spans.push_back({centre.x, std::min(a, b), std::max(a, b)});
    }
    std::ranges::sort(spans, {}, &RailSpan::startZ);
    // Rails that overlap along the track are one stretch: the bar meets them together.
    size_t first = 0;
    while (first < spans.size()) {
        size_t last = first + 1;
        float end = spans[first].endZ;
        // With spans 0 to 10, 8 to 20 and 20.04 to 30 the stretch grows to 30; a rail starting at
        // 31 would open the next one.
        while (last < spans.size() && spans[last].startZ <= end + SameEnd) {
            end = std::max(end, spans[last].endZ);
            ++last;
        }
        // A stretch that ends at or behind the bar is passed over. Starts are sorted, so once one
        // lies out of range the later ones do too.
        if (end > barZ) {
            if (spans[first].startZ >= barZ + range) {
                break;
            }
            return {spans.begin() + static_cast<std::ptrdiff_t>(first),
                    spans.begin() + static_cast<std::ptrdiff_t>(last)};
        }
        first = last;
    }
    return {};
}

// Walks along the stretch counting the rails under the bar, and gives up as soon as the count is
// one. Two rails from 0 to 10, both in reach, count 2 and then 0: Through. If one ends at 8, the
// count there is 1: Trap.
RailCarry RailLineUp::Carry(const std::vector<RailSpan>& stretch, float x) {
    struct Change {
        float z;
        int rails;
    };
    std::vector<Change> changes;
    for (const RailSpan& rail : stretch) {
        const float distance = std::abs(rail.x - x);
        // Up to 2.4 from the lane a rail counts as caught; between 2.4 and 2.8 it is doubtful and
        // spoils the lane; from 2.8 on it is ignored.
        if (distance <= BarReach - ReachDoubt) {
            changes.push_back({rail.startZ, +1});
            changes.push_back({rail.endZ, -1});
        } else if (distance < BarReach + ReachDoubt) {
            return RailCarry::Trap;
        }
    }
    if (changes.empty()) {
        return RailCarry::None;
    }
    std::ranges::sort(changes, {}, &Change::z);
    // Ends and starts that pass under the bar together count as one change: only what the bar
    // rests on between them matters.
    int under = 0;
    for (size_t i = 0; i < changes.size();) {
        const float z = changes[i].z;
        for (; i < changes.size() && changes[i].z - z <= SameEnd; ++i) {
            under += changes[i].rails;
        }
        if (under == 1) {
            return RailCarry::Trap;
        }
    }
    return RailCarry::Through;
}

std::optional<float> RailLineUp::SafestLane(const std::vector<RailSpan>& stretch, float halfWidth,
                                            float current) {
    const std::vector<Run> through = RunsOf(stretch, halfWidth, RailCarry::Through);
    if (!through.empty()) {
        // The widest run leaves the most room for an aim that is a little off; of two as wide, the
        // nearer.
        const Run* best = &through.front();
        for (const Run& run : through) {
            const float width = run.high - run.low;
            const float bestWidth = best->high - best->low;
            // Widths are whole steps of LaneSample give or take float error, so half a step tells
            // a real difference from noise.
            if (width > bestWidth + LaneSample * 0.5f ||
                (width > bestWidth - LaneSample * 0.5f &&
                 std::abs(run.Middle() - current) < std::abs(best->Middle() - current))) {
                best = &run;
            }
        }
        return best->Middle();
    }
    const std::vector<Run> clear = RunsOf(stretch, halfWidth, RailCarry::None);
    if (clear.empty()) {
        return std::nullopt;
    }
    const Run* nearest = &clear.front();
    for (const Run& run : clear) {
        if (run.DistanceTo(current) < nearest->DistanceTo(current)) {
            nearest = &run;
        }
    }
    // Under 0.3 wide, the two margins would cross and std::clamp would get a lower bound above its
    // upper one. A run from -1.0 to -0.8 gives -0.9 instead.
    if (nearest->high - nearest->low < 2.0f * ClearMargin) {
        return nearest->Middle();
    }
    // From lane 0, a clear run of 0.5 to 2.0 gives 0.65.
    return std::clamp(current, nearest->low + ClearMargin, nearest->high - ClearMargin);
}

}  // namespace app
