#include "game/ui/play/ConfettiRainBuilder.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"

namespace game {
namespace {

constexpr std::array<engine::Color, 6> Palette{style::Gold,   style::Red,
                                               style::Blue,   style::Green,
                                               style::Purple, engine::Color::FromBytes(255, 120, 190)};
// Strips and squares in a few sizes, so that the shower does not look stamped out.
constexpr std::array<engine::Vec2, 4> Sizes{engine::Vec2{16.0f, 34.0f}, engine::Vec2{22.0f, 22.0f},
                                            engine::Vec2{12.0f, 28.0f}, engine::Vec2{20.0f, 40.0f}};

}  // namespace

ConfettiRain& AddConfettiRain(engine::SceneObject& parent, const std::string& name, int pieceCount) {
    engine::SceneObject& area = kit::AddFill(parent, name).GetSceneObject();
    std::vector<engine::Image*> pieces;
    for (int index = 0; index < pieceCount; ++index) {
        const engine::Vec2 size = Sizes[static_cast<size_t>(index) % Sizes.size()];
        const engine::Color color = Palette[static_cast<size_t>(index) % Palette.size()];
        pieces.push_back(&kit::AddPanel(area, "Piece" + std::to_string(index),
                                        {.anchor = {0.0f, 0.0f}, .size = size, .pivot = {0.5f, 0.5f}}, color,
                                        size.x < size.y ? 3.0f : 5.0f));
    }
    return area.AddComponent<ConfettiRain>(std::move(pieces));
}

}  // namespace game
