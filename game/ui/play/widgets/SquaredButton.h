// A square icon button that can be shown and hidden through the canvas group on its object, and
// that gives a short squash under the finger when it is tapped, so an icon-only button still
// answers the touch visibly.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace game {

class SquaredButton : public engine::Behaviour {
public:
    // The squash of a tap: down to this scale and back, each way in TapSeconds.
    static constexpr float TapScale = 0.88f;
    static constexpr float TapSeconds = 0.06f;

    SquaredButton(bool useTapAnimation, engine::Button* button);

    // Hidden, the button neither shows nor takes or blocks a finger.
    void SetVisible(bool isVisible);
    // Square buttons carry no badge; kept so that every window can call it alike.
    void SetBadgeVisible(bool isVisible);

    bool UseTapAnimation() const { return _useTapAnimation; }
    engine::Button* GetButton() const { return _button.Get(); }

protected:
    void Awake() override;

private:
    void PlayTap();

    bool _useTapAnimation;
    engine::Ref<engine::Button> _button;
    engine::Tween _tapTween;
};

}  // namespace game
