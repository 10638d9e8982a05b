// The banner that tells the player which choice door was taken: "Nice Answer!" or "Oops!". It pops
// up, holds and shrinks away on its own, then switches itself off (2 s in all). The notice window
// creates one per door and sets its state right after creating it.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace game {

class EnterDoorText : public engine::Behaviour {
public:
    // The term keys of the two banners.
    static constexpr const char* GoodTerm = "InGame/Door/Good";
    static constexpr const char* BadTerm = "InGame/Door/Bad";
    static constexpr float PopSeconds = 0.4f;
    static constexpr float HoldSeconds = 1.2f;

    EnterDoorText(engine::Ref<engine::RectTransform> rect, engine::Ref<engine::TextLabel> text,
                  engine::Color goodTextColor, engine::Color badTextColor);

    void SetState(bool isGood);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::TextLabel> _text;
    engine::Color _goodTextColor;
    engine::Color _badTextColor;
};

}  // namespace game
