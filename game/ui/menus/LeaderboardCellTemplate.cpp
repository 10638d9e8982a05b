#include "game/ui/menus/LeaderboardCellTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/ui/menus/LeaderboardCell.h"
#include "game/ui/menus/LeaderboardCellSpacer.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float PlateMargin = 6.0f;
constexpr float RankWidth = 200.0f;
constexpr Vec2 FlagSize{96.0f, 64.0f};
constexpr float FlagX = 240.0f;
constexpr float NameX = FlagX + FlagSize.x + 30.0f;

void BuildCell(engine::SceneObject& root) {
    root.SetLayer(LayerNo::UI);
    root.AddComponent<engine::RectTransform>().SetSize({860.0f, LeaderboardRowHeight});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);

    engine::RectTransform& plateRect = kit::AddFill(root, "Plate", PlateMargin);
    auto& plate = plateRect.GetSceneObject().AddComponent<engine::Image>();
    plate.SetColor(LeaderboardCell::RivalColor);
    plate.SetCornerRadius(24.0f);
    plate.SetRaycastTarget(false);

    engine::TextLabel& rank = kit::AddLabel(
        root, "RankValueText",
        {.anchor = {0.0f, 0.5f},
         .position = {24.0f, 0.0f},
         .size = {RankWidth, 80.0f},
         .pivot = {0.0f, 0.5f}},
        "", {.fontSize = 52.0f, .alignment = engine::Alignment::MiddleLeft, .shrinksToFit = true});
    engine::Image& flag = kit::AddPanel(
        root, "CountryFlagImage",
        {.anchor = {0.0f, 0.5f}, .position = {FlagX, 0.0f}, .size = FlagSize, .pivot = {0.0f, 0.5f}},
        engine::Color::White(), 8.0f);
    engine::TextLabel& name = kit::AddLabel(
        root, "NameText",
        {.anchor = {0.0f, 0.5f},
         .position = {NameX, 0.0f},
         .size = {860.0f - NameX - 24.0f, 80.0f},
         .pivot = {0.0f, 0.5f}},
        "", {.fontSize = 50.0f, .alignment = engine::Alignment::MiddleLeft, .shrinksToFit = true});

    root.AddComponent<LeaderboardCell>(LeaderboardCell::Fields{.rankValueText = &rank,
                                                               .countryFlagImage = &flag,
                                                               .nameText = &name,
                                                               .canvasGroup = &group,
                                                               .background = &plate});
}

void BuildSpacer(engine::SceneObject& root) {
    root.SetLayer(LayerNo::UI);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSize({860.0f, 0.0f});
    root.AddComponent<LeaderboardCellSpacer>(
        LeaderboardCellSpacer::Fields{.animatedHeight = LeaderboardRowHeight, .rectTransform = &rect});
}

}  // namespace

const engine::ObjectTemplate& LeaderboardCellTemplate() {
    static const engine::ObjectTemplate cell{"LeaderboardCell", BuildCell};
    return cell;
}

const engine::ObjectTemplate& LeaderboardCellSpacerTemplate() {
    static const engine::ObjectTemplate spacer{"LeaderboardCellSpacer", BuildSpacer};
    return spacer;
}

}  // namespace game
