/*
 * Runs the vanish as a routine: it waits out the delay, gathers the materials of skinned and plain
 * mesh renderers, puts each into fade mode and starts one alpha tween per material. The routine
 * ends once the tweens are started, so destruction is left to their completion callbacks.
 */
#include "game/frame/ObjectVanish.h"

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/MaterialExtensions.h"

namespace game {
namespace {

template <class RendererType>
void CollectMaterials(const engine::SceneObject& root,
                      std::vector<std::shared_ptr<engine::Material>>& materials) {
    for (RendererType* renderer : root.GetComponentsInChildren<RendererType>()) {
        for (const std::shared_ptr<engine::Material>& material : renderer->Materials()) {
            // Empty material slots are left out here because the fade loop dereferences every
            // entry.
            if (material) {
                materials.push_back(material);
            }
        }
    }
}

}  // namespace

void ObjectVanish::Vanish(float duration, float delay, bool destroy) {
    StartRoutine(VanishRoutine(duration, delay, destroy));
}

engine::Routine ObjectVanish::VanishRoutine(float duration, float delay, bool destroy) {
    co_await engine::WaitForSeconds{delay};

    std::vector<std::shared_ptr<engine::Material>> materials;
    CollectMaterials<engine::SkinnedMeshRenderer>(GetSceneObject(), materials);
    CollectMaterials<engine::MeshRenderer>(GetSceneObject(), materials);

    if (materials.empty()) {
        // Nothing to fade: the object would otherwise outlive the vanish it was asked for.
        if (destroy) {
            // The object still lasts its full time: with delay 1 and duration 2 it goes after 3
            // seconds, as it would with a fade.
            co_await engine::WaitForSeconds{duration};
            GetRuntime().Destroy(GetSceneObject());
        }
        co_return;
    }

    engine::TweenManager& tweens = GetRuntime().Tweens();
    for (const std::shared_ptr<engine::Material>& material : materials) {
        // The mode has to allow blending, since with the opaque factors of one and zero a falling
        // alpha would not show.
        MaterialExtensions::ChangeRenderMode(*material, MaterialExtensions::RenderMode::Fade);
        engine::Tween fade = tweens.MaterialFade(material, 0.0f, duration).SetEase(engine::Ease::Linear);
        // Tied to the object, the remaining fades die with it instead of calling back into it.
        fade.SetTarget(GetSceneObject());
        if (destroy) {
            // Each material's fade carries this callback and all have the same duration, so
            // several may complete together. The reference is tested first because an earlier one
            // may already have destroyed the object.
            fade.OnComplete([self = engine::Ref<ObjectVanish>(this)] {
                if (self) {
                    self->GetRuntime().Destroy(self->GetSceneObject());
                }
            });
        }
    }
}

}  // namespace game
