// The call-to-action button of the windows: it can pulse its scale and sweep a shine across
// itself, and it greys out (alpha 0.4, deaf to taps) when it cannot be used. It needs a canvas
// group on its own object.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RoundedButton : public engine::Behaviour {
public:
    struct Parts {
        bool useTwinkleEffect = false;
        bool useScaleAnimation = false;
        // The shine image; may be null when the shine is not used.
        engine::SceneObject* twinkleEffect = nullptr;
        // The clickable part; its width sets how far the shine travels.
        engine::Button* button = nullptr;
    };

    explicit RoundedButton(const Parts& parts);

    void StartAnimation();
    void StopAnimation();
    void SetInteractable(bool interactable);

    engine::Button* GetButton() const { return _button.Get(); }

protected:
    void Awake() override;

private:
    // One pass of the shine across the button, which then puts it back where it was laid out.
    engine::Sequence BuildSweep();

    bool _useTwinkleEffect;
    bool _useScaleAnimation;
    engine::Ref<engine::SceneObject> _twinkleEffect;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::RectTransform> _twinkleEffectRect;
    engine::Vec2 _twinkleEffectDefaultPos{0.0f};
    engine::Sequence _scaleSeq;
    engine::Sequence _twinkleSeq;
};

}  // namespace game
