#include "engine/ui/Graphic.h"

#include <type_traits>
#include <typeinfo>

#include "engine/scene/CloneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextLabel.h"

namespace engine {

// Of tells graphics by exact type: a kind that could be derived from would go undrawn and unhit.
static_assert(std::is_final_v<Image> && std::is_final_v<RawImage> && std::is_final_v<TextLabel>);

Graphic* Graphic::Of(Component* component) {
    if (!component) {
        return nullptr;
    }
    const std::type_info& type = typeid(*component);
    const bool graphic = type == typeid(Image) || type == typeid(RawImage) || type == typeid(TextLabel);
    return graphic ? static_cast<Graphic*>(component) : nullptr;
}

Color Graphic::DrawColor() const {
    return DrawColor(CanvasGroup::Resolve(GetSceneObject()).alpha);
}

Color Graphic::DrawColor(float groupAlpha) const {
    const Color tint = tintSource_ ? tintSource_->CurrentTint() : Color::White();
    // Colour, tint and group alphas of 0.5 each give 0.125.
    return {color_.r * tint.r, color_.g * tint.g, color_.b * tint.b, color_.a * tint.a * groupAlpha};
}

void Graphic::RemapReferences(const CloneContext& context) {
    context.Remap(tintSource_);
}

}  // namespace engine
