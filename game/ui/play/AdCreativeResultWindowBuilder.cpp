#include "game/ui/play/AdCreativeResultWindowBuilder.h"

#include <string>

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/ConfettiRainBuilder.h"
#include "game/ui/play/widgets/RoundedButtonBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// The header rests a share of its height above this anchor once it has dropped (see HeaderDrop).
constexpr Vec2 HeaderAnchor{0.5f, 0.6f};
constexpr Vec2 HeaderSize{820.0f, 400.0f};
constexpr float TitleCentre = 1000.0f;
constexpr float ButtonCentre = 560.0f;

}  // namespace

TemplateResultWindowHandler& BuildAdCreativeResultWindow(engine::SceneObject& window) {
    TemplateResultWindowHandler::Fields fields;

    auto& backdrop = kit::AddFill(window, "Backdrop").GetSceneObject().AddComponent<engine::Image>();
    backdrop.SetColor(style::Backdrop);

    engine::Image& header =
        kit::AddPanel(window, "Header", {.anchor = HeaderAnchor, .size = HeaderSize, .pivot = {0.5f, 0.5f}},
                      style::GoldDark, style::CornerRadius * 2.0f);
    engine::SceneObject& headerObject = header.GetSceneObject();
    kit::AddPanel(headerObject, "Face", {.size = HeaderSize - Vec2{24.0f}}, style::Gold,
                  style::CornerRadius * 1.6f);
    kit::AddLabel(headerObject, "Stars", {.position = {0.0f, 80.0f}, .size = {760.0f, 170.0f}},
                  "\u2605\u2605\u2605", {.fontSize = 150.0f, .color = engine::Color::White()});
    fields.clearLevelText =
        &kit::AddLabel(headerObject, "ClearLevelText", {.position = {0.0f, -95.0f}, .size = {760.0f, 130.0f}},
                       "LEVEL1", {.fontSize = 110.0f});
    fields.headerImageRect = header.GetComponent<engine::RectTransform>();

    engine::Image& title = kit::AddPanel(window, "Title",
                                         {.anchor = {0.5f, 0.0f},
                                          .position = {0.0f, TitleCentre},
                                          .size = {860.0f, 180.0f},
                                          .pivot = {0.5f, 0.5f}},
                                         style::Green, 90.0f);
    title.GetSceneObject().AddComponent<engine::CanvasGroup>();
    kit::AddFillLabel(title.GetSceneObject(), "TitleText", kit::Term("Result/Completed"),
                      {.fontSize = 110.0f});
    fields.titleImage = &title;

    RoundedButton& next =
        AddRoundedButton(window, "NextLevelButton",
                         {.anchor = {0.5f, 0.0f},
                          .position = {0.0f, ButtonCentre},
                          .size = {680.0f, 180.0f},
                          .pivot = {0.5f, 0.5f}},
                         style::Blue, kit::Term("Result/NextLevel") + " \u25B6", 76.0f, true, true);
    fields.nextLevelButton = &next;

    fields.confettiEffects.push_back(&AddConfettiRain(window, "Confetti", 60));

    return window.AddComponent<TemplateResultWindowHandler>(std::move(fields));
}

}  // namespace game
