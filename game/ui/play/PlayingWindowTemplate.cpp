#include "game/ui/play/PlayingWindowTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/play/CoinCorrectImageTemplate.h"
#include "game/ui/play/PlayingWindowHandler.h"
#include "game/ui/play/PowerGaugeBuilder.h"
#include "game/ui/play/StackPointTextTemplate.h"
#include "game/ui/play/widgets/CoinCounterBuilder.h"
#include "game/ui/play/widgets/SafeAreaMarginsBuilder.h"
#include "game/ui/play/widgets/SquaredButtonBuilder.h"

namespace game {
namespace {

constexpr float BarWidth = 560.0f;
constexpr float BarHeight = 40.0f;
constexpr float BarInset = 7.0f;
constexpr float LevelDiscSize = 92.0f;

constexpr engine::Color TrackColor = engine::Color::FromBytes(28, 26, 46, 200);
constexpr engine::Color FightRed = engine::Color::FromBytes(255, 92, 60);

// A disc with a rim at one end of the progress bar holding a level number.
engine::TextLabel& AddLevelDisc(engine::SceneObject& bar, const std::string& name, float anchorX,
                                const engine::Color& color) {
    engine::Image& rim = kit::AddDisc(bar, name, {anchorX, 0.5f}, {0.0f, 0.0f}, LevelDiscSize, style::Ink);
    rim.GetComponent<engine::RectTransform>()->SetPivot({0.5f, 0.5f});
    engine::Image& face =
        kit::AddDisc(rim.GetSceneObject(), "Face", {0.5f, 0.5f}, {0.0f, 0.0f}, LevelDiscSize - 14.0f, color);
    return kit::AddFillLabel(face.GetSceneObject(), "Number", "", {.fontSize = 44.0f});
}

void BuildPlayingWindow(engine::SceneObject& root) {
    PlayingWindowHandler::Fields fields;

    engine::SceneObject& windowParts = AddSafeAreaMargins(root).GetSceneObject();

    // The top bar: the level title over the progress bar, the counter at the right, reload at the left.
    fields.nowLevelText =
        &kit::AddLabel(windowParts, "LevelText",
                       {.anchor = {0.5f, 1.0f}, .position = {0.0f, -10.0f}, .size = {520.0f, 80.0f}}, "",
                       {.fontSize = 64.0f});
    engine::Image& track = kit::AddPanel(windowParts, "ProgressBar",
                                         {.anchor = {0.5f, 1.0f},
                                          .position = {0.0f, -128.0f},
                                          .size = {BarWidth, BarHeight},
                                          .pivot = {0.5f, 0.5f}},
                                         TrackColor, BarHeight * 0.5f);
    engine::SceneObject& bar = track.GetSceneObject();
    engine::RectTransform& fillRect =
        kit::AddElement(bar, "Fill",
                        {.anchor = {0.0f, 0.5f},
                         .position = {BarInset, 0.0f},
                         .size = {BarWidth - 2.0f * BarInset, BarHeight - 2.0f * BarInset}});
    auto& fill = fillRect.GetSceneObject().AddComponent<engine::Image>();
    fill.SetColor(style::Green);
    fill.SetCornerRadius((BarHeight - 2.0f * BarInset) * 0.5f);
    fill.SetRaycastTarget(false);
    fillRect.GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
    fields.distanceProgressImage = &fillRect;
    fields.progressNowLevelText = &AddLevelDisc(bar, "NowLevel", 0.0f, style::Green);
    fields.progressNextLevelText = &AddLevelDisc(bar, "NextLevel", 1.0f, style::Grey);

    fields.storedCoinArea = &AddCoinCounter(
        windowParts, {.anchor = {1.0f, 1.0f}, .position = {-28.0f, -14.0f}, .size = {250.0f, 84.0f}});

    SquaredButton& reload =
        AddSquaredButton(windowParts, "ReloadButton",
                         {.anchor = {0.0f, 1.0f}, .position = {28.0f, -14.0f}, .size = engine::Vec2{84.0f}},
                         style::PanelDark, "\u21BB", 56.0f);
    fields.hideObjectsInLevel1.push_back(&reload.GetSceneObject());

    // Kept in the layout though the run never asks for a power press; it stays transparent.
    AddPowerGauge(windowParts, {.anchor = {0.0f, 0.5f}, .position = {40.0f, 0.0f}, .size = {72.0f, 420.0f}});

    // The fight banner, big in the middle, tilted a little for energy.
    engine::TextLabel& banner =
        kit::AddLabel(windowParts, "FightThemAllText", {.anchor = {0.5f, 0.7f}, .size = {1040.0f, 320.0f}},
                      kit::Term("InGame/FightThemAll"), {.fontSize = 112.0f, .color = FightRed});
    banner.SetOutlineWidth(16.0f);
    banner.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 4.0f});
    fields.fightThemAllText = &banner;

    // The combo counter at the right edge.
    engine::RectTransform& combo =
        kit::AddElement(windowParts, "Combo",
                        {.anchor = {1.0f, 0.45f}, .position = {-30.0f, 0.0f}, .size = {360.0f, 220.0f}});
    combo.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 8.0f});
    fields.comboTextCanvasGroup = &combo.GetSceneObject().AddComponent<engine::CanvasGroup>();
    fields.comboText = &kit::AddFillLabel(combo.GetSceneObject(), "ComboText", "",
                                          {.fontSize = 84.0f, .color = style::Gold});

    // The end run's multiplier under the top bar.
    engine::RectTransform& multiplier = kit::AddElement(windowParts, "BonusMultiplier",
                                                        {.anchor = {0.5f, 1.0f},
                                                         .position = {0.0f, -265.0f},
                                                         .size = {600.0f, 200.0f},
                                                         .pivot = {0.5f, 0.5f}});
    fields.bonusMultiplierTexts = &multiplier.GetTransform();
    fields.bonusMultiplierTextsCanvasGroup = &multiplier.GetSceneObject().AddComponent<engine::CanvasGroup>();
    engine::TextLabel& multiplierText = kit::AddFillLabel(multiplier.GetSceneObject(), "BonusMultiplierText",
                                                          "", {.fontSize = 170.0f, .color = style::Gold});
    multiplierText.SetOutlineWidth(18.0f);
    fields.bonusMultiplierText = &multiplierText;

    // First-level hints, low on the screen: clear of the character and of the track ahead.
    const auto hint = [&](const char* name, const char* term) {
        return &kit::AddLabel(windowParts, name, {.anchor = {0.5f, 0.1f}, .size = {960.0f, 220.0f}},
                              kit::Term(term), {.fontSize = 64.0f});
    };
    fields.onboardingTextCollectWeights =
        hint("OnboardingCollectWeights", "InGame/Onboarding/CollectWeights");
    fields.onboardingTextFightPhase = hint("OnboardingFightPhase", "InGame/Onboarding/FightPhase");
    fields.onboardingTextBeforeEndGame = hint("OnboardingEndGame", "InGame/Onboarding/EndGame");

    fields.stackPointTextTemplate = StackPointTextTemplate();
    fields.coinCorrectImageTemplate = CoinCorrectImageTemplate();
    auto& handler = root.AddComponent<PlayingWindowHandler>(std::move(fields));
    reload.GetButton()->AddClickListener([window = engine::Ref<PlayingWindowHandler>(&handler)] {
        if (window) {
            window->OnClickReloadButton();
        }
    });
}

}  // namespace

const engine::ObjectTemplate& PlayingWindowTemplate() {
    static const engine::ObjectTemplate window("PlayingWindow", &BuildPlayingWindow);
    return window;
}

}  // namespace game
