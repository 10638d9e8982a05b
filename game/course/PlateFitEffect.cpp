/*
 * Plays a one-shot flash that grows and fades in parallel, then destroys its own object; nothing
 * happens until Play is called.
 */
#include "game/course/PlateFitEffect.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"

namespace game {

void PlateFitEffect::Play() {
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Sequence flash = tweens.CreateSequence();
    flash.Append(tweens.Scale(GetTransform(), engine::Vec3{2.0f, 3.0f, 2.0f}, GrowSeconds));
    // The renderer's own material, so that each flash fades alone.
    if (const std::shared_ptr<engine::Material> material = _mesh ? _mesh->GetMaterial() : nullptr) {
        // The fade starts together with the 0.7 s growth and ends after 0.5 s, so the colour is
        // gone for the last 0.2 s.
        flash.Join(tweens.MaterialFade(material, 0.0f, FadeSeconds).SetEase(engine::Ease::InQuad));
    }
    flash.SetTarget(GetSceneObject()).OnComplete([self = engine::Ref<PlateFitEffect>(this)] {
        if (self) {
            self->GetRuntime().Destroy(self->GetSceneObject());
        }
    });
}

}  // namespace game
