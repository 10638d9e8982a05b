#include "app/autoplay/CourseView.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"
#include "game/course/Barbell.h"
#include "game/finale/BonusPanel.h"
#include "game/frame/LayerMaskNo.h"
#include "game/frame/TagName.h"

namespace app {
namespace {

// Looked for from above the course down past anything a runner could stand on.
constexpr float ProbeHeight = 6.0f;
constexpr float ProbeDepth = 12.0f;
// Long enough to spare most probes, short enough for moving panels and platforms to be seen anew.
constexpr double FootingMemorySeconds = 0.5;

}  // namespace

game::CharacterCore* CourseView::Character() {
    if (!character_) {
        engine::SceneObject* player = runtime_.FindWithTag(game::TagName::PLAYER);
        game::CharacterCore* found = player ? player->GetComponent<game::CharacterCore>() : nullptr;
        if (found) {
            character_ = found;
            Survey();
        }
    }
    return character_.Get();
}

void CourseView::Survey() {
    piles_.clear();
    for (game::WeightPlates* pile : runtime_.FindObjectsOfType<game::WeightPlates>()) {
        piles_.emplace_back(pile);
    }
    finishZ_.reset();
    footing_.clear();
    for (const game::BonusPanel* panel : runtime_.FindObjectsOfType<game::BonusPanel>()) {
        const float z = panel->GetTransform().Position().z;
        finishZ_ = finishZ_ ? std::min(*finishZ_, z) : z;
    }
}

std::vector<PlatePile> CourseView::PilesAhead(float z, float range) {
    std::vector<PlatePile> ahead;
    for (const engine::Ref<game::WeightPlates>& pile : piles_) {
        if (!pile || !pile->GetSceneObject().ActiveInHierarchy() ||
            !pile->GetSceneObject().CompareTag(game::TagName::PLACED_WEIGHT_PLATE)) {
            continue;
        }
        const engine::Vec3 position = pile->GetTransform().Position();
        if (position.z > z && position.z < z + range) {
            ahead.push_back({position, pile->PlateCount()});
        }
    }
    std::ranges::sort(ahead, {}, [](const PlatePile& pile) { return pile.position.z; });
    return ahead;
}

bool CourseView::HasFooting(float x, float z) {
    const std::pair<int, int> cell{static_cast<int>(std::floor(x * 2.0f)), static_cast<int>(std::floor(z))};
    const double now = runtime_.GetTime().time;
    const auto known = footing_.find(cell);
    if (known != footing_.end() && now - known->second.askedAt < FootingMemorySeconds) {
        return known->second.footing;
    }
    const bool footing = ProbeFooting(x, z);
    footing_[cell] = {footing, now};
    return footing;
}

bool CourseView::ProbeFooting(float x, float z) const {
    const auto footing = static_cast<engine::LayerMask>(game::LayerMaskNo::GROUND | game::LayerMaskNo::BALANCE_BEAM |
                                                         game::LayerMaskNo::BONUS_PANEL);
    return runtime_.Physics()
        .Raycast({x, ProbeHeight, z}, -engine::axis::Up, ProbeHeight + ProbeDepth, footing,
                 engine::QueryTriggers::Ignore)
        .has_value();
}

std::optional<float> CourseView::FinishZ() {
    Character();
    return finishZ_;
}

int CourseView::PlateCount() {
    const game::CharacterCore* character = Character();
    const game::Barbell* barbell = character ? character->Barbell() : nullptr;
    return barbell ? barbell->GetCurrentPlateCount() : 0;
}

}  // namespace app
