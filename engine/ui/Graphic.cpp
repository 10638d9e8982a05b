/*
 * Works out the colour a graphic is drawn with by multiplying its own colour, its control's tint
 * and the alpha of its canvas groups.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/CloneContext.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {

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
