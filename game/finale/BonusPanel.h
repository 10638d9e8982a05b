// A landing panel at the end of a course: the character that lands on it is paid its coin
// multiplier. A movable panel slides from side to side, the faster the higher its multiplier;
// landing stops it and makes it flash.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TextLabel.h"

namespace game {

class BonusPanel : public engine::Behaviour {
public:
    // The quickest slide one way, for multipliers so high that the slide time would vanish.
    static constexpr float ShortestSlideSeconds = 0.3f;

    struct Fields {
        int32_t coinMultiplier = 1;
        bool movable = false;
        engine::Ref<engine::TextLabel> multiplierText;
        engine::Ref<engine::MeshRenderer> panelMesh;
        // The moving part of the panel.
        engine::Ref<engine::Transform> models;
        // The far end of the slide.
        engine::Ref<engine::Transform> rightMovePos;
    };

    explicit BonusPanel(Fields fields);

    int32_t CoinMultiplier() const { return _coinMultiplier; }
    // Seconds of one slide across: 3 - 0.1 per multiplier point.
    float SlideSeconds() const;

    engine::Routine StartMove();
    void Blink();

protected:
    void Awake() override;

private:
    int32_t _coinMultiplier;
    bool _movable;
    engine::Ref<engine::TextLabel> _multiplierText;
    engine::Ref<engine::MeshRenderer> _panelMesh;
    engine::Ref<engine::Transform> _models;
    engine::Ref<engine::Transform> _rightMovePos;
    engine::Tween _moveTween;
};

}  // namespace game
