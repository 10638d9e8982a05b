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
    struct Fields {
        bool useTwinkleEffect = false;
        bool useScaleAnimation = false;
        // The shine image; may be null when the shine is not used.
        engine::Ref<engine::SceneObject> twinkleEffect;
        // The clickable part; its width sets how far the shine travels.
        engine::Ref<engine::Button> button;
    };

    explicit RoundedButton(Fields fields);

    void StartAnimation();
    void StopAnimation();
    void SetInteractable(bool interactable);

    engine::Button* GetButton() const { return _fields.button.Get(); }

protected:
    void Awake() override;

private:
    // One pass of the shine across the button, which then puts it back where it was laid out.
    engine::Sequence BuildSweep();

    Fields _fields;
    engine::Ref<engine::RectTransform> _twinkleEffectRect;
    engine::Vec2 _twinkleEffectDefaultPos{0.0f};
    engine::Sequence _scaleSeq;
    engine::Sequence _twinkleSeq;
};

}  // namespace game
