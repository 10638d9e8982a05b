#include "game/ui/play/SkinRewardWindowBuilder.h"

#include <utility>

#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/ConfettiRainBuilder.h"
#include "game/ui/play/SkinPresentationBuilder.h"

namespace game {
namespace {

// Reference-canvas layout: the title under the notch, the picture in the middle, the answers
// above the banner strip.
constexpr float TitleFromTop = -330.0f;
constexpr float PictureCentre = 1060.0f;
constexpr float PictureSize = 760.0f;
constexpr float AnswersCentre = 430.0f;

}  // namespace

SkinRewardWindowHandler& BuildSkinRewardWindow(engine::SceneObject& window) {
    SkinRewardWindowHandler::Fields fields;

    // The dim takes every finger: nothing behind the window may start or steer a run.
    auto& backdrop = kit::AddFill(window, "Backdrop").GetSceneObject().AddComponent<engine::Image>();
    backdrop.SetColor(style::Backdrop);

    kit::AddLabel(window, "Title",
                  {.anchor = {0.5f, 1.0f}, .position = {0.0f, TitleFromTop}, .size = {1040.0f, 140.0f}},
                  kit::Term("Skin/NewSkin"),
                  {.fontSize = 104.0f, .color = style::Gold, .shrinksToFit = true});

    const SkinPreviewParts preview = AddSkinPreview(window, {.anchor = {0.5f, 0.0f},
                                                             .position = {0.0f, PictureCentre},
                                                             .size = engine::Vec2{PictureSize},
                                                             .pivot = {0.5f, 0.5f}});
    fields.skinDisplayRawImage = preview.picture;

    fields.confettiEffects.push_back(&AddConfettiRain(window, "ConfettiLeft", 36));
    fields.confettiEffects.push_back(&AddConfettiRain(window, "ConfettiRight", 36));

    const SkinAnswerParts answers = AddSkinAnswers(window, AnswersCentre);
    fields.useButton = answers.use;
    fields.notUseButton = answers.notUse;

    return window.AddComponent<SkinRewardWindowHandler>(std::move(fields));
}

}  // namespace game
