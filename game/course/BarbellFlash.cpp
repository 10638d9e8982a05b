#include "game/course/BarbellFlash.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "game/course/PlateFitEffect.h"

namespace game {

void BarbellFlash::Play() {
    _fade.Kill();
    for (engine::MeshRenderer* renderer : GetSceneObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        // The fit flashes fade their own colour.
        if (renderer->GetComponent<PlateFitEffect>()) {
            continue;
        }
        const std::shared_ptr<engine::Material> material = renderer->GetMaterial();
        if (!material) {
            continue;
        }
        // A renderer lit by the flash still fading keeps the own colour it had before that flash.
        if (std::ranges::none_of(_lit, [renderer](const Lit& known) { return known.renderer == renderer; })) {
            _lit.push_back({renderer, material->MainColor()});
        }
    }
    Light(1.0f);
    _fade = GetRuntime()
                .Tweens()
                .To<float>([] { return 1.0f; }, [this](const float& amount) { Light(amount); }, 0.0f,
                           FlashSeconds)
                .SetEase(engine::Ease::OutQuad)
                .SetTarget(*this)
                .OnComplete([self = engine::Ref<BarbellFlash>(this)] {
                    if (self) {
                        self->Restore();
                    }
                });
}

void BarbellFlash::OnDestroy() {
    Restore();
}

void BarbellFlash::Light(float amount) {
    for (const Lit& lit : _lit) {
        const std::shared_ptr<engine::Material> material =
            lit.renderer ? lit.renderer->GetMaterial() : nullptr;
        if (!material) {
            continue;
        }
        material->SetMainColor(
            engine::Lerp(lit.own, FlashColor, amount * Brightest).WithAlpha(material->MainColor().a));
    }
}

void BarbellFlash::Restore() {
    Light(0.0f);
    _lit.clear();
}

}  // namespace game
