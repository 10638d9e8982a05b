#include "game/ui/play/AdCreativeFailedWindowBuilder.h"

#include <string>

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"

namespace game {
namespace {

using engine::Vec2;

constexpr Vec2 HeaderAnchor{0.5f, 0.6f};
constexpr Vec2 HeaderSize{600.0f, 400.0f};
constexpr float TitleCentre = 1000.0f;
constexpr float ButtonCentre = 560.0f;

constexpr engine::Color FailedBackdrop = engine::Color::FromBytes(30, 8, 16, 190);
constexpr engine::Color HeaderRim = engine::Color::FromBytes(150, 35, 45);

}  // namespace

TemplateFailedWindowHandler& BuildAdCreativeFailedWindow(engine::SceneObject& window) {
    TemplateFailedWindowHandler::Fields fields;

    auto& backdrop = kit::AddFill(window, "Backdrop").GetSceneObject().AddComponent<engine::Image>();
    backdrop.SetColor(FailedBackdrop);

    engine::Image& header =
        kit::AddPanel(window, "Header", {.anchor = HeaderAnchor, .size = HeaderSize, .pivot = {0.5f, 0.5f}},
                      HeaderRim, style::CornerRadius * 2.0f);
    kit::AddPanel(header.GetSceneObject(), "Face", {.size = HeaderSize - Vec2{24.0f}}, style::Red,
                  style::CornerRadius * 1.6f);
    kit::AddFillLabel(header.GetSceneObject(), "Cross", "\u2716", {.fontSize = 260.0f});
    fields.headerImageRect = header.GetComponent<engine::RectTransform>();

    // The title is white text: the bounce tweens its colour from clear black to white.
    engine::TextLabel& title = kit::AddLabel(window, "Title",
                                             {.anchor = {0.5f, 0.0f},
                                              .position = {0.0f, TitleCentre},
                                              .size = {1040.0f, 200.0f},
                                              .pivot = {0.5f, 0.5f}},
                                             kit::Term("Failed/Title"), {.fontSize = 150.0f});
    fields.titleImage = &title;

    kit::ButtonParts retry = kit::AddButton(window, "RetryButton",
                                            {.anchor = {0.5f, 0.0f},
                                             .position = {0.0f, ButtonCentre},
                                             .size = {640.0f, 180.0f},
                                             .pivot = {0.5f, 0.5f}},
                                            style::Orange, "\u21BB " + kit::Term("Failed/Retry"), 80.0f);
    retry.background->SetCornerRadius(90.0f);
    fields.retryButtonCanvasGroup = retry.group;
    fields.retryButton = retry.button;

    return window.AddComponent<TemplateFailedWindowHandler>(fields);
}

}  // namespace game
