#include "game/ui/menus/HomeWindowBuilder.h"

#include <string>

#include "game/device/SafeAreaPadding.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/menus/UpgradeButton.h"
#include "game/ui/play/widgets/CoinCounterBuilder.h"
#include "game/ui/play/widgets/MoveNavigationHorizontalSwipe.h"
#include "game/ui/play/widgets/MoveNavigationJoystickBuilder.h"
#include "game/ui/play/widgets/RoundedButtonBuilder.h"
#include "game/ui/play/widgets/SquaredButtonBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// Reference-canvas layout inside the safe area: the lowest 200 units stay free for the banner.
// The character stands in the middle third with its bar at about its height, so the upgrades go
// at its feet and the hint and the offer over the road ahead, under the title.
constexpr float BottomMargin = 200.0f;
constexpr Vec2 CardSize{440.0f, 320.0f};
constexpr float CardGap = 40.0f;
constexpr float CardsBottom = BottomMargin + 20.0f;
constexpr float HintTrackFromTop = 830.0f;
constexpr float HintReach = 230.0f;
// The thumb pad sits a little higher than the track, over the character's head.
constexpr float PadFromTop = 760.0f;
constexpr Vec2 OfferSize{840.0f, 140.0f};
constexpr float OfferFromTop = 500.0f;
constexpr float TitleFromTop = 300.0f;

constexpr engine::Color CardColor = style::PanelDark;
constexpr engine::Color LevelColor = engine::Color::FromBytes(255, 215, 90);
constexpr engine::Color TrackColor{1.0f, 1.0f, 1.0f, 0.35f};

// One upgrade card: the icon, the title, the level and the price on a pill that turns green when
// the player can pay. The whole card is the button.
void AddUpgradeCard(engine::SceneObject& parent, UpgradeType type, const char* name, const char* titleKey,
                    float x) {
    engine::Image& background = kit::AddPanel(
        parent, name,
        {.anchor = {0.5f, 0.0f}, .position = {x, 0.0f}, .size = CardSize, .pivot = {0.5f, 0.0f}}, CardColor,
        style::CornerRadius, true);
    engine::SceneObject& object = background.GetSceneObject();
    auto& button = object.AddComponent<engine::Button>();

    // The upgrade's own picture (UpgradeInfo::IconSprite) shows on it in its own colours.
    engine::Image& icon =
        kit::AddDisc(object, "Icon", {0.5f, 0.5f}, {0.0f, 82.0f}, 116.0f, engine::Color::White());
    kit::AddLabel(object, "Title", {.position = {0.0f, -12.0f}, .size = {CardSize.x - 30.0f, 52.0f}},
                  kit::Term(titleKey), {.fontSize = 42.0f, .shrinksToFit = true});
    engine::TextLabel& level =
        kit::AddLabel(object, "Level", {.position = {0.0f, -60.0f}, .size = {300.0f, 40.0f}}, "Lv 1",
                      {.fontSize = 36.0f, .color = LevelColor});

    engine::Image& pill = kit::AddPanel(
        object, "Price", {.position = {0.0f, -112.0f}, .size = {380.0f, 76.0f}}, style::Green, 38.0f);
    engine::Image& coin =
        kit::AddDisc(pill.GetSceneObject(), "Coin", {0.5f, 0.5f}, {-118.0f, 0.0f}, 54.0f, style::GoldDark);
    kit::AddDisc(coin.GetSceneObject(), "Face", {0.5f, 0.5f}, Vec2{0.0f}, 40.0f, style::Gold);
    engine::TextLabel& cost =
        kit::AddLabel(pill.GetSceneObject(), "Cost", {.position = {14.0f, 0.0f}, .size = {240.0f, 72.0f}},
                      "0", {.fontSize = 48.0f});

    // The pill's own colour tells the state, so the button tints it only while it is pressed.
    button.SetTargetGraphic(&pill);
    button.SetColors({.normal = engine::Color::White(),
                      .pressed = {0.8f, 0.8f, 0.8f, 1.0f},
                      .disabled = engine::Color::White()});
    object.AddComponent<UpgradeButton>(UpgradeButton::Fields{.upgradeType = type,
                                                             .currentLevelText = &level,
                                                             .costText = &cost,
                                                             .typeImage = &icon,
                                                             .button = &button,
                                                             .buttonImage = &pill,
                                                             .enableColor = style::Green,
                                                             .disableColor = style::Grey,
                                                             .costCoin = &coin.GetSceneObject()});
}

// The finger that slides from side to side along a track, with the instruction over it.
MoveNavigationHorizontalSwipe& AddSwipeHint(engine::SceneObject& window) {
    engine::SceneObject& hint = kit::AddElement(window, "SwipeHint",
                                                {.anchor = {0.5f, 1.0f},
                                                 .position = {0.0f, -HintTrackFromTop},
                                                 .size = {900.0f, 300.0f},
                                                 .pivot = {0.5f, 0.5f}})
                                    .GetSceneObject();
    kit::AddPanel(hint, "Track", {.position = {0.0f, 0.0f}, .size = {HintReach * 2.0f + 40.0f, 18.0f}},
                  TrackColor, 9.0f);
    kit::AddLabel(hint, "LeftArrow", {.position = {-HintReach - 70.0f, 0.0f}, .size = Vec2{80.0f}}, "\u25C0",
                  {.fontSize = 64.0f});
    kit::AddLabel(hint, "RightArrow", {.position = {HintReach + 70.0f, 0.0f}, .size = Vec2{80.0f}}, "\u25B6",
                  {.fontSize = 64.0f});
    kit::AddLabel(hint, "Instruction", {.position = {0.0f, 90.0f}, .size = {900.0f, 80.0f}},
                  kit::Term("Home/HoldAndDrag"), {.fontSize = style::BodyFontSize});

    engine::SceneObject& path = kit::AddElement(hint, "FingerPath", {.size = Vec2{0.0f}}).GetSceneObject();
    kit::AddElement(path, "Left", {.position = {-HintReach, 0.0f}, .size = Vec2{0.0f}});
    kit::AddElement(path, "Right", {.position = {HintReach, 0.0f}, .size = Vec2{0.0f}});

    // The finger's tip rests on the track: the glyph is drawn above its pivot.
    engine::SceneObject& finger =
        kit::AddElement(hint, "Finger",
                        {.position = {-HintReach, 0.0f}, .size = {130.0f, 150.0f}, .pivot = {0.5f, 0.85f}})
            .GetSceneObject();
    kit::AddDisc(finger, "Touch", {0.5f, 0.85f}, Vec2{0.0f}, 56.0f, {1.0f, 1.0f, 1.0f, 0.45f});
    kit::AddFillLabel(finger, "Hand", "\u261D", {.fontSize = 130.0f});
    return hint.AddComponent<MoveNavigationHorizontalSwipe>(&finger, &path);
}

}  // namespace

HomeWindowHandler& BuildHomeWindow(engine::SceneObject& root) {
    engine::SceneObject& safeArea = kit::AddFill(root, "SafeArea").GetSceneObject();
    safeArea.AddComponent<SafeAreaPadding>();
    HomeWindowHandler::Fields fields;
    fields.storedCoinArea = &AddCoinCounter(
        safeArea, {.anchor = {1.0f, 1.0f}, .position = {-40.0f, -110.0f}, .size = {320.0f, 104.0f}});
    // The shop faces the coin counter across the top, where the coins to spend are counted.
    SquaredButton& shop =
        AddSquaredButton(safeArea, "SkinShopButton",
                         {.anchor = {0.0f, 1.0f}, .position = {40.0f, -110.0f}, .size = Vec2{104.0f}},
                         style::Purple, "", 1.0f);
    engine::Image& shopIcon =
        kit::AddPanel(shop.GetSceneObject(), "Icon", {.size = Vec2{76.0f}}, engine::Color::White(), 0.0f);
    shopIcon.SetSprite("Icon_Shop");
    fields.skinShopButton = shop.GetButton();
    // The trophy stands under the shop, at the edge where the thumb reaches both.
    SquaredButton& trophy = AddSquaredButton(
        safeArea, "LeaderboardButton",
        {.anchor = {0.0f, 1.0f}, .position = {40.0f, -234.0f}, .size = Vec2{104.0f}}, style::Blue, "", 1.0f);
    engine::Image& trophyIcon =
        kit::AddPanel(trophy.GetSceneObject(), "Icon", {.size = Vec2{76.0f}}, engine::Color::White(), 0.0f);
    trophyIcon.SetSprite("Icon_Trophy");
    fields.leaderboardButton = trophy.GetButton();
    // Settings under the coin counter, at the right edge; the left column holds the shop and what
    // goes with the player's progress.
    SquaredButton& settings = AddSquaredButton(
        safeArea, "SettingButton",
        {.anchor = {1.0f, 1.0f}, .position = {-40.0f, -234.0f}, .size = Vec2{104.0f}}, style::Blue, "", 1.0f);
    engine::Image& settingsIcon =
        kit::AddPanel(settings.GetSceneObject(), "Icon", {.size = Vec2{76.0f}}, engine::Color::White(), 0.0f);
    settingsIcon.SetSprite("Icon_Settings");
    fields.settingButton = settings.GetButton();
    fields.levelText =
        &kit::AddLabel(safeArea, "LevelText",
                       {.anchor = {0.5f, 1.0f}, .position = {0.0f, -TitleFromTop}, .size = {900.0f, 150.0f}},
                       "", {.fontSize = style::TitleFontSize});

    fields.horizontalFingerAnimation = &AddSwipeHint(safeArea);
    fields.joystickFingerAnimation = &AddJoystickHint(
        safeArea, {.anchor = {0.5f, 1.0f}, .position = {0.0f, -PadFromTop}, .size = {900.0f, 300.0f}});

    RoundedButton& offer =
        AddRoundedButton(safeArea, "MaxWeightButton",
                         {.anchor = {0.5f, 1.0f}, .position = {0.0f, -OfferFromTop}, .size = OfferSize},
                         style::Purple, "\u25B6 " + kit::Term("Home/StartWithMaxWeight"), 50.0f, true, false);
    fields.startRVCanvasGroup = offer.GetComponent<engine::CanvasGroup>();
    fields.startRVButton = &offer;
    fields.hideObjectsInLevel1.emplace_back(&offer.GetSceneObject());

    engine::SceneObject& upgrades = kit::AddElement(safeArea, "Upgrades",
                                                    {.anchor = {0.5f, 0.0f},
                                                     .position = {0.0f, CardsBottom},
                                                     .size = {1080.0f, CardSize.y},
                                                     .pivot = {0.5f, 0.0f}})
                                        .GetSceneObject();
    const float offset = (CardSize.x + CardGap) * 0.5f;
    AddUpgradeCard(upgrades, UpgradeType::DefaultWeight, "UpgradeButton_DefaultWeight", "Home/DefaultWeight",
                   -offset);
    AddUpgradeCard(upgrades, UpgradeType::HorizontalMoveSpeed, "UpgradeButton_HorizontalMoveSpeed",
                   "Home/MoveSpeed", offset);
    fields.hideObjectsInLevel1.emplace_back(&upgrades);

    return root.AddComponent<HomeWindowHandler>(std::move(fields));
}

}  // namespace game
