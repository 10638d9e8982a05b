#include "game/ui/play/SkinPresentationBuilder.h"

#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/widgets/RoundedButtonBuilder.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float GlowScale = 1.15f;
constexpr engine::Color GlowColor = engine::Color::FromBytes(255, 214, 90, 90);
constexpr Vec2 UseSize{640.0f, 170.0f};
constexpr Vec2 NotUseSize{480.0f, 100.0f};
constexpr float AnswerGap = 40.0f;
constexpr engine::Color NotUseColor = engine::Color::FromBytes(255, 255, 255, 45);

}  // namespace

SkinPreviewParts AddSkinPreview(engine::SceneObject& parent, const kit::Place& place) {
    SkinPreviewParts parts;
    kit::Place glowPlace = place;
    glowPlace.size = place.size * GlowScale;
    parts.glow = &kit::AddPanel(parent, "RadialGlow", glowPlace, GlowColor, glowPlace.size.x * 0.5f);
    parts.glow->SetSprite("Radial_Glow");
    parts.glow->SetRaycastTarget(false);

    engine::RectTransform& frame = kit::AddElement(parent, "SkinDisplayRawImage", place);
    parts.picture = &frame.GetSceneObject().AddComponent<engine::RawImage>();
    parts.picture->SetRaycastTarget(false);
    return parts;
}

SkinAnswerParts AddSkinAnswers(engine::SceneObject& parent, float centreFromBottom) {
    SkinAnswerParts parts;
    const float height = UseSize.y + AnswerGap + NotUseSize.y;
    parts.root = &kit::AddElement(parent, "Answers",
                                  {.anchor = {0.5f, 0.0f},
                                   .position = {0.0f, centreFromBottom},
                                   .size = {UseSize.x, height},
                                   .pivot = {0.5f, 0.5f}})
                      .GetSceneObject();
    RoundedButton& use = AddRoundedButton(*parts.root, "UseButton",
                                          {.anchor = {0.5f, 1.0f}, .size = UseSize, .pivot = {0.5f, 1.0f}},
                                          style::Green, kit::Term("Skin/Use"), 84.0f, true, true);
    parts.use = use.GetButton();
    kit::ButtonParts notUse = kit::AddButton(
        *parts.root, "NotUseButton", {.anchor = {0.5f, 0.0f}, .size = NotUseSize, .pivot = {0.5f, 0.0f}},
        NotUseColor, kit::Term("Skin/NotUse"), 48.0f);
    notUse.background->SetCornerRadius(NotUseSize.y * 0.5f);
    parts.notUse = notUse.button;
    return parts;
}

}  // namespace game
