// The flash of a pickup: the bar and every plate on it light up at once and fade back to their own
// colours, so that a pickup reads on the whole barbell and not only on the plates it added. A new
// flash while one fades starts again from full, from the same own colours.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace game {

class BarbellFlash : public engine::Behaviour {
public:
    static constexpr float FlashSeconds = 0.25f;
    // At its brightest the colours are this share of the way to the flash colour.
    static constexpr float Brightest = 0.65f;
    static constexpr engine::Color FlashColor{1.0f, 0.97f, 0.8f, 1.0f};

    // Lights up the bar models and the plates of this barbell's object as they are now.
    void Play();
    bool IsFlashing() const { return !_lit.empty(); }

protected:
    void OnDestroy() override;

private:
    struct Lit {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::Color own;
    };
    void Light(float amount);
    void Restore();

    std::vector<Lit> _lit;
    engine::Tween _fade;
};

}  // namespace game
