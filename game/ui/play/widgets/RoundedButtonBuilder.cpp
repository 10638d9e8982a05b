#include "game/ui/play/widgets/RoundedButtonBuilder.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectMask.h"
#include "game/kit/InterfaceStyle.h"

namespace game {
namespace {

constexpr float ShineWidthShare = 0.16f;
constexpr float ShineSlantDegrees = -20.0f;
constexpr engine::Color ShineColor{1.0f, 1.0f, 1.0f, 0.45f};
constexpr engine::Color GlossColor{1.0f, 1.0f, 1.0f, 0.18f};
constexpr engine::Color LipColor{0.0f, 0.0f, 0.0f, 0.22f};

}  // namespace

RoundedButton& AddRoundedButton(engine::SceneObject& parent, const std::string& name, const kit::Place& place,
                                const engine::Color& color, std::string text, float fontSize, bool useTwinkle,
                                bool useScale) {
    kit::ButtonParts parts = kit::AddButton(parent, name, place, color, std::move(text), fontSize);
    engine::SceneObject& object = *parts.object;
    const engine::Vec2 size = place.size;
    const float radius = std::min(style::ButtonCornerRadius, size.y * 0.5f);
    parts.background->SetCornerRadius(radius);

    // A darker lip along the bottom and a light gloss on the top half give the flat panel depth;
    // both sit under the caption.
    engine::Image& lip =
        kit::AddPanel(object, "Lip", {.anchor = {0.5f, 0.0f}, .size = {size.x, size.y * 0.22f}}, LipColor,
                      std::min(radius, size.y * 0.11f));
    lip.GetTransform().SetSiblingIndex(0);
    engine::Image& gloss = kit::AddPanel(object, "Gloss",
                                         {.anchor = {0.5f, 1.0f},
                                          .position = {0.0f, -size.y * 0.06f},
                                          .size = {size.x - radius, size.y * 0.4f}},
                                         GlossColor, size.y * 0.2f);
    gloss.GetTransform().SetSiblingIndex(1);

    // The sweep travels two button widths, so starting one width left of the middle puts the
    // crossing in the middle of the sweep; the mask keeps the shine on the button.
    engine::RectTransform& mask = kit::AddFill(object, "ShineMask");
    mask.GetSceneObject().AddComponent<engine::RectMask>();
    const float shineWidth = size.x * ShineWidthShare;
    engine::Image& shine = kit::AddPanel(
        mask.GetSceneObject(), "Shine",
        {.anchor = {0.5f, 0.5f}, .position = {-size.x, 0.0f}, .size = {shineWidth, size.y * 1.8f}},
        ShineColor, 0.0f);
    shine.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, ShineSlantDegrees});

    return object.AddComponent<RoundedButton>(RoundedButton::Fields{.useTwinkleEffect = useTwinkle,
                                                                    .useScaleAnimation = useScale,
                                                                    .twinkleEffect = &shine.GetSceneObject(),
                                                                    .button = parts.button});
}

engine::TextLabel* RoundedButtonLabel(const RoundedButton& button) {
    engine::Transform* label = button.GetTransform().Find("Label");
    return label ? label->GetSceneObject().GetComponent<engine::TextLabel>() : nullptr;
}

}  // namespace game
