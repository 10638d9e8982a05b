#include "game/ui/play/LeaderboardResultWindowBuilder.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/device/SafeAreaPadding.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/menus/LeaderboardCellTemplate.h"
#include "game/ui/play/ConfettiRainBuilder.h"
#include "game/ui/play/widgets/SquaredButtonBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// Reference-canvas layout inside the safe area; the card clears the banner at the bottom.
constexpr Vec2 CardSize{960.0f, 1480.0f};
constexpr float CardCentreY = 40.0f;
constexpr float CloseButtonSize = 104.0f;
constexpr float TitleFromTop = 90.0f;
constexpr float ScoreFromTop = 225.0f;
constexpr float ListFromTop = 300.0f;
constexpr float ListMargin = 50.0f;
constexpr Vec2 ListSize{CardSize.x - 2.0f * ListMargin, CardSize.y - ListFromTop - ListMargin};
constexpr engine::Color ListColor = engine::Color::FromBytes(14, 12, 28, 200);
constexpr int ConfettiPieces = 36;
// Opaque: the home window behind would show through the title.
constexpr engine::Color CardColor = engine::Color::FromBytes(34, 32, 56);

Leaderboard& AddList(engine::SceneObject& card, engine::TextLabel& totalScore) {
    engine::SceneObject& list = kit::AddElement(card, "Leaderboard",
                                                {.anchor = {0.5f, 1.0f},
                                                 .position = {0.0f, -ListFromTop},
                                                 .size = ListSize,
                                                 .pivot = {0.5f, 1.0f}})
                                    .GetSceneObject();
    // The view takes the finger everywhere, between rows too, so a drag anywhere scrolls.
    engine::Image& view =
        kit::AddPanel(list, "Viewport", {.size = ListSize}, ListColor, style::CornerRadius, true);
    view.GetSceneObject().AddComponent<engine::RectMask>();
    auto& scroll = view.GetSceneObject().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);

    engine::RectTransform& content = kit::AddElement(view.GetSceneObject(), "Content",
                                                     {.anchor = {0.5f, 1.0f},
                                                      .position = Vec2{0.0f},
                                                      .size = {ListSize.x - 20.0f, 0.0f},
                                                      .pivot = {0.5f, 1.0f}});
    auto& layout = content.GetSceneObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetControlChildWidth(true);
    layout.SetFitHeightToContent(true);
    layout.SetPadding({.left = 0.0f, .right = 0.0f, .top = 10.0f, .bottom = 10.0f});
    scroll.SetContent(&content);

    return list.AddComponent<Leaderboard>(
        Leaderboard::Fields{.totalScoreText = &totalScore,
                            .scrollRect = &scroll,
                            .scrollContent = &content,
                            .cellTemplate = LeaderboardCellTemplate(),
                            .cellSpacerTemplate = LeaderboardCellSpacerTemplate()});
}

}  // namespace

LeaderboardResultWindowHandler& BuildLeaderboardResultWindow(engine::SceneObject& root) {
    LeaderboardResultWindowHandler::Fields fields;
    kit::AddPanel(root, "Backdrop", {.size = Vec2{4000.0f}}, style::Backdrop, 0.0f, true);

    engine::SceneObject& safeArea = kit::AddFill(root, "SafeArea").GetSceneObject();
    safeArea.AddComponent<SafeAreaPadding>();
    engine::SceneObject& card =
        kit::AddPanel(safeArea, "Card", {.position = {0.0f, CardCentreY}, .size = CardSize}, CardColor,
                      style::CornerRadius, true)
            .GetSceneObject();

    SquaredButton& close = AddSquaredButton(card, "CloseButton",
                                            {.anchor = {1.0f, 1.0f},
                                             .position = {-30.0f, -30.0f},
                                             .size = Vec2{CloseButtonSize},
                                             .pivot = {1.0f, 1.0f}},
                                            style::Red, "\u2715", 60.0f);
    fields.closeButton = close.GetButton();

    kit::AddLabel(card, "TitleText",
                  {.anchor = {0.5f, 1.0f}, .position = {0.0f, -TitleFromTop}, .size = {640.0f, 130.0f}},
                  kit::Term("Leaderboard/Title"), {.fontSize = style::HeadingFontSize, .shrinksToFit = true});
    kit::AddLabel(card, "TotalScoreCaption",
                  {.anchor = {0.5f, 1.0f},
                   .position = {-20.0f, -ScoreFromTop},
                   .size = {420.0f, 80.0f},
                   .pivot = {1.0f, 0.5f}},
                  kit::Term("Leaderboard/TotalScore"),
                  {.fontSize = style::SmallFontSize,
                   .alignment = engine::Alignment::MiddleRight,
                   .shrinksToFit = true});
    engine::TextLabel& totalScore = kit::AddLabel(
        card, "TotalScoreText",
        {.anchor = {0.5f, 1.0f},
         .position = {0.0f, -ScoreFromTop},
         .size = {420.0f, 80.0f},
         .pivot = {0.0f, 0.5f}},
        "",
        {.fontSize = style::BodyFontSize, .color = style::Gold, .alignment = engine::Alignment::MiddleLeft});
    fields.leaderBoard = &AddList(card, totalScore);

    fields.confettiEffects.push_back(&AddConfettiRain(root, "ConfettiLeft", ConfettiPieces));
    fields.confettiEffects.push_back(&AddConfettiRain(root, "ConfettiRight", ConfettiPieces));
    return root.AddComponent<LeaderboardResultWindowHandler>(std::move(fields));
}

}  // namespace game
