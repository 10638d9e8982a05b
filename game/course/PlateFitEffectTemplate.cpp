#include "game/course/PlateFitEffectTemplate.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/course/PlateDiscMesh.h"
#include "game/course/PlateFitEffect.h"
#include "game/frame/LayerNo.h"
#include "game/frame/MaterialExtensions.h"

namespace game {

const engine::ObjectTemplate& PlateFitEffectTemplate() {
    static const engine::ObjectTemplate flash("PlateFitEffect", [](engine::SceneObject& root) {
        static const std::shared_ptr<engine::Mesh> ring = PlateDiscMesh(0.36f, 0.3f, 0.03f, 24);
        static const std::shared_ptr<engine::Material> glow = [] {
            auto material = engine::Material::Create("PlateFitFlash", "Standard");
            MaterialExtensions::ChangeRenderMode(*material, MaterialExtensions::RenderMode::Fade);
            material->SetMainColor(engine::Color{1.0f, 1.0f, 0.92f, 0.9f});
            return material;
        }();
        root.SetLayer(LayerNo::TRANSPARENT_FX);
        auto& mesh = root.AddComponent<engine::MeshRenderer>(ring, engine::Renderer::MaterialList{glow});
        root.AddComponent<PlateFitEffect>(mesh);
    });
    return flash;
}

}  // namespace game
