#include "game/ui/play/MuscleGaugeTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/ui/play/MuscleGauge.h"

namespace game {
namespace {

// Canvas units per metre, fine enough to stay sharp from the camera behind the character.
constexpr float UnitsPerMetre = 100.0f;
constexpr engine::Vec2 CanvasSize{130.0f, 60.0f};
constexpr engine::Vec2 BarSize{120.0f, 22.0f};
constexpr float BarInset = 3.5f;

void BuildMuscleGauge(engine::SceneObject& root) {
    root.SetLayer(LayerNo::UI);
    engine::SceneObject& gauge = root.CreateChild("Gauge");
    gauge.SetLayer(LayerNo::UI);
    gauge.GetTransform().SetLocalScale(engine::Vec3{1.0f / UnitsPerMetre});
    gauge.AddComponent<engine::RectTransform>().SetSizeDelta(CanvasSize);
    gauge.AddComponent<engine::Canvas>().SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    auto& fade = gauge.AddComponent<engine::CanvasGroup>();
    fade.SetBlocksRaycasts(false);

    engine::TextLabel& phase = kit::AddLabel(gauge, "MusclePhaseText",
                                             {.anchor = {0.5f, 1.0f}, .size = {CanvasSize.x + 80.0f, 34.0f}},
                                             "", {.fontSize = 26.0f});
    engine::Image& frame = kit::AddPanel(gauge, "Frame", {.anchor = {0.5f, 0.0f}, .size = BarSize},
                                         style::PanelDark, BarSize.y * 0.5f);
    engine::RectTransform& barRect = kit::AddFill(frame.GetSceneObject(), "BarValue", BarInset);
    auto& bar = barRect.GetSceneObject().AddComponent<engine::Image>();
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetCornerRadius(BarSize.y * 0.5f - BarInset);
    bar.SetRaycastTarget(false);

    MuscleGauge::Fields fields;
    fields.excellentStateColor = style::Purple;
    fields.goodStateColor = style::Green;
    fields.averageStateColor = style::Gold;
    fields.fairStateColor = style::Orange;
    fields.badStateColor = style::Red;
    fields.gaugeTransform = &gauge.GetTransform();
    fields.barValueImage = &bar;
    fields.musclePhaseText = &phase;
    fields.fade = &fade;
    root.AddComponent<MuscleGauge>(std::move(fields));
}

}  // namespace

const engine::ObjectTemplate& MuscleGaugeTemplate() {
    static const engine::ObjectTemplate gauge("MuscleGauge", &BuildMuscleGauge);
    return gauge;
}

}  // namespace game
