#include "game/ui/play/FailedWindowBuilder.h"

#include <string>

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/ReviveWindowHandler.h"
#include "game/ui/play/widgets/RoundedButtonBuilder.h"
#include "game/ui/play/widgets/SafeAreaMarginsBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// Inside the safe area's margins: the title hangs from the top edge, the buttons stand on the
// bottom one (centres measured from it), and the barbell keeps midway between the title's text and
// the revive button, so that a short safe area takes its height out of the gaps around it.
constexpr float TitleTop = 150.0f;
constexpr Vec2 TitleSize{1040.0f, 300.0f};
constexpr float TitleTextCentre = -40.0f;
constexpr float TitleTextHeight = 160.0f;
constexpr float TitleTextBottom = TitleTop + 0.5f * TitleSize.y - TitleTextCentre + 0.5f * TitleTextHeight;
constexpr float ReviveCentre = 470.0f;
constexpr Vec2 ReviveSize{660.0f, 180.0f};
constexpr float RetryCentre = 250.0f;
constexpr Vec2 RetrySize{480.0f, 130.0f};

constexpr engine::Color FailedBackdrop = engine::Color::FromBytes(30, 8, 16, 190);
constexpr engine::Color FailedRed = engine::Color::FromBytes(255, 90, 90);
constexpr engine::Color BarColor = engine::Color::FromBytes(190, 195, 210);
constexpr engine::Color PlateColor = engine::Color::FromBytes(60, 66, 92);
constexpr engine::Color PlateRim = engine::Color::FromBytes(95, 104, 140);

kit::Place FromBottom(float y, Vec2 size) {
    return {.anchor = {0.5f, 0.0f}, .position = {0.0f, y}, .size = size, .pivot = {0.5f, 0.5f}};
}

// The barbell on the floor, tipped to one side: what the character let go of.
void AddDroppedBarbell(engine::SceneObject& parts) {
    engine::Image& disc = kit::AddDisc(parts, "Icon", {0.5f, 0.5f},
                                       {0.0f, 0.5f * (ReviveCentre + 0.5f * ReviveSize.y - TitleTextBottom)},
                                       340.0f, style::PanelDark);
    disc.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    engine::SceneObject& barbell =
        kit::AddElement(disc.GetSceneObject(), "Barbell", {.size = {320.0f, 200.0f}}).GetSceneObject();
    barbell.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -14.0f});
    kit::AddPanel(barbell, "Bar", {.size = {320.0f, 22.0f}}, BarColor, 11.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0.0f ? "Left" : "Right";
        kit::AddPanel(barbell, name + "Plate", {.position = {side * 105.0f, 0.0f}, .size = {46.0f, 170.0f}},
                      PlateRim, 16.0f);
        kit::AddPanel(barbell, name + "Inner", {.position = {side * 105.0f, 0.0f}, .size = {26.0f, 140.0f}},
                      PlateColor, 10.0f);
        kit::AddPanel(barbell, name + "Small", {.position = {side * 140.0f, 0.0f}, .size = {24.0f, 110.0f}},
                      PlateRim, 10.0f);
    }
}

// The retry sits in a retry-only panel whose ReviveWindowHandler starts the level again; the
// window's own handler deals with the revive alone.
void AddRetryPanel(engine::SceneObject& parts) {
    engine::SceneObject& panel =
        kit::AddElement(parts, "RetryPanel", FromBottom(RetryCentre, RetrySize)).GetSceneObject();
    auto& handler = panel.AddComponent<ReviveWindowHandler>();
    kit::ButtonParts retry = kit::AddButton(panel, "RetryButton", {.size = RetrySize}, style::Blue,
                                            "\u21BB " + kit::Term("Failed/Retry"), 64.0f);
    retry.background->SetCornerRadius(RetrySize.y * 0.5f);
    retry.button->AddClickListener([panelHandler = engine::Ref<ReviveWindowHandler>(&handler)] {
        if (panelHandler) {
            panelHandler->OnClickRetryButton();
        }
    });
}

}  // namespace

FailedWindowHandler& BuildFailedWindow(engine::SceneObject& window) {
    FailedWindowHandler::Fields fields;

    // The dim takes every finger: nothing behind the window may steer the fallen character.
    auto& backdrop = kit::AddFill(window, "Backdrop").GetSceneObject().AddComponent<engine::Image>();
    backdrop.SetColor(FailedBackdrop);
    engine::SceneObject& parts = AddSafeAreaMargins(window).GetSceneObject();

    engine::RectTransform& title = kit::AddElement(
        parts, "Title", {.anchor = {0.5f, 1.0f}, .position = {0.0f, -TitleTop}, .size = TitleSize});
    fields.levelText = &kit::AddLabel(title.GetSceneObject(), "LevelText",
                                      {.position = {0.0f, 80.0f}, .size = {900.0f, 100.0f}},
                                      kit::Term("Generic/Level"), {.fontSize = style::HeadingFontSize});
    kit::AddLabel(title.GetSceneObject(), "TitleText",
                  {.position = {0.0f, TitleTextCentre}, .size = {TitleSize.x, TitleTextHeight}},
                  kit::Term("Failed/Title"), {.fontSize = 140.0f, .color = FailedRed});
    fields.titleText = &title;

    AddDroppedBarbell(parts);

    RoundedButton& revive = AddRoundedButton(parts, "ReviveButton", FromBottom(ReviveCentre, ReviveSize),
                                             style::Green, kit::Term("Failed/Revive"), 80.0f, true, true);
    engine::Image& play = kit::AddDisc(revive.GetSceneObject(), "PlayIcon", {0.0f, 0.5f}, {105.0f, 4.0f},
                                       110.0f, engine::Color::White());
    play.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    kit::AddLabel(play.GetSceneObject(), "Glyph", {.position = {5.0f, 0.0f}, .size = Vec2{110.0f}}, "\u25B6",
                  {.fontSize = 60.0f, .color = style::GreenDark, .outline = false});
    RoundedButtonLabel(revive)->GetComponent<engine::RectTransform>()->SetOffsets({150.0f, 8.0f},
                                                                                  {-30.0f, 0.0f});
    fields.reviveButton = &revive;

    AddRetryPanel(parts);

    kit::ButtonParts debug =
        kit::AddButton(parts, "DebugReviveButton",
                       {.anchor = {0.0f, 1.0f}, .position = {40.0f, -20.0f}, .size = {300.0f, 90.0f}},
                       style::Purple, kit::Term("Failed/DebugRevive"), 36.0f);
    fields.debugReviveButton = debug.object;

    return window.AddComponent<FailedWindowHandler>(fields);
}

}  // namespace game
