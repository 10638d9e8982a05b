#include "game/ui/play/SkinProgressWindowBuilder.h"

#include <utility>

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/ConfettiRainBuilder.h"
#include "game/ui/play/SkinPresentationBuilder.h"
#include "game/ui/play/widgets/RoundedButtonBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// Reference-canvas layout, centres measured from the bottom edge.
constexpr float CaptionCentre = 1560.0f;
constexpr float PercentCentre = 1420.0f;
constexpr float BarCentre = 1280.0f;
constexpr Vec2 BarSize{840.0f, 80.0f};
constexpr float PictureCentre = 1000.0f;
constexpr float PictureSize = 640.0f;
constexpr float AnswersCentre = 430.0f;
constexpr engine::Color BarTrack = engine::Color::FromBytes(16, 14, 30, 230);

kit::Place FromBottom(float y, Vec2 size) {
    return {.anchor = {0.5f, 0.0f}, .position = {0.0f, y}, .size = size, .pivot = {0.5f, 0.5f}};
}

}  // namespace

SkinProgressWindowHandler& BuildSkinProgressWindow(engine::SceneObject& window) {
    SkinProgressWindowHandler::Fields fields;

    // The dim takes every finger: nothing behind the window may start or steer a run.
    auto& backdrop = kit::AddFill(window, "Backdrop").GetSceneObject().AddComponent<engine::Image>();
    backdrop.SetColor(style::Backdrop);

    kit::AddLabel(window, "Caption", FromBottom(CaptionCentre, {1000.0f, 110.0f}),
                  kit::Term("Result/NewSkin"), {.fontSize = 72.0f, .shrinksToFit = true});
    fields.progressText = &kit::AddLabel(window, "ProgressText", FromBottom(PercentCentre, {900.0f, 130.0f}),
                                         "0%", {.fontSize = 104.0f, .color = style::Gold});

    engine::SceneObject& root =
        kit::AddElement(window, "Progress", FromBottom(BarCentre, BarSize)).GetSceneObject();
    engine::Image& track = kit::AddPanel(root, "Track", {.size = BarSize}, BarTrack, BarSize.y * 0.5f);
    engine::Image& fill = kit::AddPanel(track.GetSceneObject(), "Fill", {.size = BarSize - Vec2{12.0f}},
                                        style::Gold, (BarSize.y - 12.0f) * 0.5f);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0.0f);
    fields.progressRoot = &root;
    fields.progressImage = &fill;

    const SkinPreviewParts preview = AddSkinPreview(window, FromBottom(PictureCentre, Vec2{PictureSize}));
    fields.radialImage = preview.glow;
    fields.skinDisplayRawImage = preview.picture;

    fields.confettiEffects.push_back(&AddConfettiRain(window, "ConfettiLeft", 36));
    fields.confettiEffects.push_back(&AddConfettiRain(window, "ConfettiRight", 36));

    const SkinAnswerParts answers = AddSkinAnswers(window, AnswersCentre);
    fields.rewardUIGroup = answers.root;
    fields.useButton = answers.use;
    fields.notUseButton = answers.notUse;

    engine::SceneObject& onward =
        kit::AddElement(window, "Onward", FromBottom(AnswersCentre, {640.0f, 170.0f})).GetSceneObject();
    RoundedButton& next = AddRoundedButton(onward, "ContinueButton", {.size = {640.0f, 170.0f}}, style::Green,
                                           kit::Term("Skin/Continue"), 84.0f, true, true);
    fields.nonRewardUIGroup = &onward;
    fields.continueButton = next.GetButton();

    return window.AddComponent<SkinProgressWindowHandler>(std::move(fields));
}

}  // namespace game
