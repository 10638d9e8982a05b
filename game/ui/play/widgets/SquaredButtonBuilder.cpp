#include "game/ui/play/widgets/SquaredButtonBuilder.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Rounded enough to read as a soft square, not as a disc.
constexpr float CornerShare = 0.28f;

}  // namespace

SquaredButton& AddSquaredButton(engine::SceneObject& parent, const std::string& name, const kit::Place& place,
                                const engine::Color& color, std::string glyph, float glyphSize) {
    kit::ButtonParts parts = kit::AddButton(parent, name, place, color, std::move(glyph), glyphSize);
    parts.background->SetCornerRadius(std::min(place.size.x, place.size.y) * CornerShare);
    return parts.object->AddComponent<SquaredButton>(true, parts.button);
}

}  // namespace game
