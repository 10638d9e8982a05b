#include "game/ui/play/ViewportBounds.h"

namespace game {

std::optional<engine::Rect> ViewportBounds(const engine::RectTransform& element, const engine::Camera& camera,
                                           float aspect) {
    engine::Vec2 low{1e9f};
    engine::Vec2 high{-1e9f};
    for (const engine::Vec3& corner : element.WorldCorners()) {
        const engine::Vec3 viewport = camera.WorldToViewportPoint(corner, aspect);
        if (viewport.z <= 0.0f) {
            return std::nullopt;
        }
        low = glm::min(low, engine::Vec2{viewport});
        high = glm::max(high, engine::Vec2{viewport});
    }
    return engine::Rect{.min = low, .size = high - low};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

}  // namespace game
