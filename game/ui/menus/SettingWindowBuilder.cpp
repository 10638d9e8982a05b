#include "game/ui/menus/SettingWindowBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/widgets/SquaredButtonBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// Reference-canvas layout of the pop-up, centred on the screen.
constexpr Vec2 PopupSize{860.0f, 980.0f};
constexpr float TitleFromTop = 110.0f;
constexpr float CloseButtonSize = 110.0f;
constexpr float FirstRowFromTop = 300.0f;
constexpr float RowGap = 170.0f;
constexpr Vec2 RowSize{740.0f, 140.0f};
// The switch pictures are twice as wide as high.
constexpr Vec2 SwitchSize{200.0f, 100.0f};
constexpr Vec2 PrivacySize{520.0f, 120.0f};
constexpr float PrivacyFromBottom = 150.0f;
// Big enough to hit without looking, in the corners where no other part lies.
constexpr float CommandAreaSize = 150.0f;

// Solid, so that the home window's parts do not show through the rows.
constexpr engine::Color PopupColor = style::PanelDark.WithAlpha(1.0f);
constexpr engine::Color RowColor = engine::Color::FromBytes(255, 255, 255, 28);
constexpr engine::Color Invisible{0.0f, 0.0f, 0.0f, 0.0f};

struct SwitchRow {
    engine::Image* image = nullptr;
    engine::Button* button = nullptr;
};

// The row "<name>Row" with its caption on the left and its switch "<name>Switch" on the right; the
// switch is its own button.
SwitchRow AddSwitchRow(engine::SceneObject& popup, const std::string& name, const std::string& caption,
                       float fromTop) {
    engine::Image& row = kit::AddPanel(
        popup, name + "Row", {.anchor = {0.5f, 1.0f}, .position = {0.0f, -fromTop}, .size = RowSize},
        RowColor, style::CornerRadius);
    kit::AddLabel(
        row.GetSceneObject(), "Caption",
        {.anchor = {0.0f, 0.5f}, .position = {40.0f, 0.0f}, .size = {440.0f, 90.0f}}, caption,
        {.fontSize = style::BodyFontSize, .alignment = engine::Alignment::MiddleLeft, .shrinksToFit = true});
    engine::Image& picture =
        kit::AddPanel(row.GetSceneObject(), name + "Switch",
                      {.anchor = {1.0f, 0.5f}, .position = {-30.0f, 0.0f}, .size = SwitchSize},
                      engine::Color::White(), 0.0f, true);
    picture.SetSprite(SwitchSpriteOn);
    auto& button = picture.GetSceneObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&picture);
    return {&picture, &button};
}

// An invisible square that still takes a finger.
engine::Button& AddCommandArea(engine::SceneObject& popup, const std::string& name, const Vec2& corner) {
    engine::Image& area =
        kit::AddPanel(popup, name, {.anchor = corner, .size = Vec2{CommandAreaSize}}, Invisible, 0.0f, true);
    auto& button = area.GetSceneObject().AddComponent<engine::Button>();
    // No press tint: the area must not show itself.
    button.SetTargetGraphic(nullptr);
    return button;
}

}  // namespace

SettingWindowHandler& BuildSettingWindow(engine::SceneObject& root) {
    engine::Image& dim = kit::AddFill(root, "Backdrop").GetSceneObject().AddComponent<engine::Image>();
    dim.SetColor(style::Backdrop);

    engine::Image& popup =
        kit::AddPanel(root, "PopupBase", {.size = PopupSize}, PopupColor, style::CornerRadius, true);
    engine::SceneObject& panel = popup.GetSceneObject();
    kit::AddLabel(panel, "Title",
                  {.anchor = {0.5f, 1.0f}, .position = {0.0f, -TitleFromTop}, .size = {560.0f, 120.0f}},
                  kit::Term("Settings/Title"), {.fontSize = style::HeadingFontSize, .shrinksToFit = true});
    SquaredButton& close = AddSquaredButton(
        panel, "CloseButton",
        {.anchor = {1.0f, 1.0f}, .position = {-30.0f, -30.0f}, .size = Vec2{CloseButtonSize}}, style::Red,
        "\u2715", 60.0f);

    const SwitchRow vibration =
        AddSwitchRow(panel, "Vibration", kit::Term("Settings/Vibration"), FirstRowFromTop);
    const SwitchRow sound =
        AddSwitchRow(panel, "Sound", kit::Term("Settings/Sound"), FirstRowFromTop + RowGap);

    const kit::ButtonParts privacy =
        kit::AddButton(panel, "PrivacyButton",
                       {.anchor = {0.5f, 0.0f},
                        .position = {0.0f, PrivacyFromBottom},
                        .size = PrivacySize,
                        .pivot = {0.5f, 0.0f}},
                       style::Blue, kit::Term("Settings/Privacy"), style::BodyFontSize);

    engine::Button& left = AddCommandArea(panel, "DebugCommandLeft", {0.0f, 0.0f});
    engine::Button& right = AddCommandArea(panel, "DebugCommandRight", {1.0f, 0.0f});

    return root.AddComponent<SettingWindowHandler>(
        SettingWindowHandler::Fields{.popupBase = popup.GetComponent<engine::RectTransform>(),
                                     .vibrationEnabledSwitch = vibration.image,
                                     .soundEnabledSwitch = sound.image,
                                     .switchSpriteOn = SwitchSpriteOn,
                                     .switchSpriteOff = SwitchSpriteOff,
                                     .vibrationButton = vibration.button,
                                     .soundButton = sound.button,
                                     .privacyButton = privacy.button,
                                     .debugCommandLeft = &left,
                                     .debugCommandRight = &right,
                                     .closeButton = close.GetButton()});
}

}  // namespace game
