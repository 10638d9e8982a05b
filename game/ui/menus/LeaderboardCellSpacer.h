// The gap that opens in the leaderboard for the player's row to settle into.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace game {

class LeaderboardCellSpacer : public engine::Behaviour {
public:
    static constexpr float GrowSeconds = 0.4f;

    struct Fields {
        // The height the gap grows to, in interface units.
        float animatedHeight = 0.0f;
        engine::Ref<engine::RectTransform> rectTransform;
    };

    explicit LeaderboardCellSpacer(Fields fields) : _fields(std::move(fields)) {}

    // Grows the gap to its full height; the list is laid out again at every step, so the rows
    // below move down smoothly.
    void Animate(engine::VerticalLayoutGroup& layoutGroup);

    float AnimatedHeight() const { return _fields.animatedHeight; }

private:
    Fields _fields;
};

}  // namespace game
