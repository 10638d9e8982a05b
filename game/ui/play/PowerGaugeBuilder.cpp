#include "game/ui/play/PowerGaugeBuilder.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "game/frame/TagName.h"
#include "game/kit/InterfaceStyle.h"

namespace game {
namespace {

constexpr float FrameInset = 10.0f;
constexpr float NeedleHeight = 14.0f;

}  // namespace

PowerGauge& AddPowerGauge(engine::SceneObject& parent, const kit::Place& place) {
    engine::Image& frame = kit::AddPanel(parent, "PowerGauge", place, style::PanelDark, place.size.x * 0.5f);
    engine::SceneObject& gauge = frame.GetSceneObject();
    gauge.SetTag(TagName::POWER_GAUGE);
    gauge.AddComponent<engine::CanvasGroup>();

    // Weak at the bottom, strong at the top, in equal bands.
    const std::array<engine::Color, 3> bands{style::Green, style::Gold, style::Orange};
    const float width = place.size.x - 2.0f * FrameInset;
    const float bandHeight = (place.size.y - 2.0f * FrameInset) / static_cast<float>(bands.size());
    for (size_t index = 0; index < bands.size(); ++index) {
        kit::AddPanel(gauge, "Band" + std::to_string(index),
                      {.anchor = {0.5f, 0.0f},
                       .position = {0.0f, FrameInset + bandHeight * static_cast<float>(index)},
                       .size = {width, bandHeight},
                       .pivot = {0.5f, 0.0f}},
                      bands[index], width * 0.3f);
    }
    kit::AddPanel(gauge, "Needle", {.anchor = {0.5f, 0.0f}, .size = {place.size.x + 24.0f, NeedleHeight}},
                  engine::Color::White(), NeedleHeight * 0.5f);
    return gauge.AddComponent<PowerGauge>();
}

}  // namespace game
