#include "game/ui/menus/SkinShopWindowBuilder.h"

#include <string>

#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "game/device/SafeAreaPadding.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/kit/Term.h"
#include "game/ui/menus/SkinCellTemplate.h"
#include "game/ui/play/widgets/CoinCounterBuilder.h"
#include "game/ui/play/widgets/SquaredButtonBuilder.h"

namespace game {
namespace {

using engine::Vec2;

// Reference-canvas layout inside the safe area. The top row matches the home window's coin
// counter; the lowest 150 units stay free for the banner. With a tall phone's notch and home
// indicator taken off a 9:16 screen the preview still clears the tabs.
constexpr float TopRowFromTop = 110.0f;
// Further than any notch or home indicator reaches.
constexpr float BackgroundBleed = 1920.0f;
constexpr float TopButtonSize = 104.0f;
constexpr float PreviewFromTop = 230.0f;
constexpr float PreviewSize = 360.0f;
constexpr float TypeButtonSize = 200.0f;
constexpr float TypeButtonX = 380.0f;
constexpr float BannerMargin = 150.0f;
constexpr Vec2 UnlockSize{640.0f, 130.0f};
constexpr float PagesBottom = BannerMargin + 130.0f + 20.0f;
constexpr Vec2 PagesSize{1000.0f, 680.0f};
constexpr float TabWidth = 300.0f;
constexpr float TabGap = 20.0f;
constexpr Vec2 CellSize{196.0f};
constexpr float CellSpacing = 24.0f;
constexpr int GridColumns = 3;
constexpr int GridRows = 3;

struct RarityLook {
    const char* name;
    const char* termKey;
    const char* gradientSprite;
    engine::Color tab;
    engine::Color background;
};
constexpr RarityLook Rarities[3] = {
    {"Common", "Shop/Common", "Gradient_Common", engine::Color::FromBytes(110, 125, 150),
     engine::Color::FromBytes(60, 72, 96)},
    {"Rare", "Shop/Rare", "Gradient_Rare", style::Blue, engine::Color::FromBytes(30, 70, 140)},
    {"Epic", "Shop/Epic", "Gradient_Epic", style::Purple, engine::Color::FromBytes(75, 35, 130)},
};

constexpr engine::Color PagesColor = engine::Color::FromBytes(20, 18, 36, 150);
constexpr engine::Color PreviewColor = engine::Color::FromBytes(20, 18, 36, 120);
constexpr engine::Color FigureColor = engine::Color::FromBytes(235, 235, 245);
constexpr engine::Color PlateColor = engine::Color::FromBytes(70, 80, 110);

engine::ObjectTemplate CellGridTemplate() {
    return {"SkinCellGrid", [](engine::SceneObject& root) {
                root.SetLayer(LayerNo::UI);
                root.AddComponent<engine::RectTransform>();
                auto& grid = root.AddComponent<engine::GridLayoutGroup>();
                grid.SetCellSize(CellSize);
                grid.SetSpacing(Vec2{CellSpacing});
                grid.SetConstraint(engine::GridConstraint::FixedColumnCount, GridColumns);
                // A page that is not full keeps its cells where a full page has them.
                const float blockWidth = GridColumns * CellSize.x + (GridColumns - 1) * CellSpacing;
                const float blockHeight = GridRows * CellSize.y + (GridRows - 1) * CellSpacing;
                grid.SetPadding({.left = (PagesSize.x - blockWidth) * 0.5f,
                                 .right = 0.0f,
                                 .top = (PagesSize.y - blockHeight) * 0.5f,
                                 .bottom = 0.0f});
                grid.SetChildAlignment(engine::Alignment::UpperLeft);
            }};
}

// A figure: head and body.
void AddCharacterIcon(engine::SceneObject& icon) {
    kit::AddDisc(icon, "Head", {0.5f, 0.5f}, {0.0f, 42.0f}, 56.0f, FigureColor);
    kit::AddPanel(icon, "Body", {.position = {0.0f, -22.0f}, .size = {84.0f, 64.0f}}, FigureColor, 30.0f);
}

// A barbell: the bar with a plate at each end.
void AddBarbellIcon(engine::SceneObject& icon) {
    kit::AddPanel(icon, "Bar", {.position = {0.0f, 10.0f}, .size = {150.0f, 14.0f}}, FigureColor, 7.0f);
    for (const float side : {-1.0f, 1.0f}) {
        kit::AddPanel(icon, side < 0.0f ? "LeftPlate" : "RightPlate",
                      {.position = {side * 48.0f, 10.0f}, .size = {26.0f, 96.0f}}, PlateColor, 10.0f);
    }
}

SkinShopWindowHandler::TypeButton AddTypeButton(engine::SceneObject& parent, const std::string& name, float x,
                                                const engine::Color& color, const char* termKey,
                                                void (*addIcon)(engine::SceneObject&)) {
    kit::ButtonParts parts = kit::AddButton(parent, name,
                                            {.anchor = {0.5f, 1.0f},
                                             .position = {x, -(PreviewFromTop + PreviewSize * 0.5f)},
                                             .size = Vec2{TypeButtonSize},
                                             .pivot = {0.5f, 0.5f}},
                                            color, "", 1.0f);
    parts.background->SetCornerRadius(TypeButtonSize * 0.28f);
    engine::SceneObject& icon =
        kit::AddElement(*parts.object, "Icon", {.position = {0.0f, 22.0f}, .size = Vec2{150.0f}})
            .GetSceneObject();
    addIcon(icon);
    kit::AddLabel(*parts.object, "Caption",
                  {.position = {0.0f, -66.0f}, .size = {TypeButtonSize - 16.0f, 44.0f}}, kit::Term(termKey),
                  {.fontSize = 34.0f, .shrinksToFit = true});
    return {.button = parts.button, .image = parts.background};
}

SkinShopWindowHandler::TabButton AddTab(engine::SceneObject& tabs, int rarity) {
    const RarityLook& look = Rarities[rarity];
    const float x = (static_cast<float>(rarity) - 1.0f) * (TabWidth + TabGap);
    kit::ButtonParts parts = kit::AddButton(tabs, std::string(look.name) + "Tab",
                                            {.anchor = {0.5f, 0.0f},
                                             .position = {x, 0.0f},
                                             .size = {TabWidth, SkinShopWindowHandler::OtherTabHeight},
                                             .pivot = {0.5f, 0.0f}},
                                            look.tab, kit::Term(look.termKey), 44.0f);
    parts.background->SetCornerRadius(24.0f);
    // A chosen tab is not interactable and must not look greyed.
    parts.button->SetColors({.normal = engine::Color::White(),
                             .pressed = {0.8f, 0.8f, 0.8f, 1.0f},
                             .disabled = engine::Color::White()});
    return {.button = parts.button, .rect = parts.object->GetComponent<engine::RectTransform>()};
}

}  // namespace

SkinShopWindowHandler& BuildSkinShopWindow(engine::SceneObject& root, int32_t cellCountPerPage) {
    SkinShopWindowHandler::Fields fields;
    fields.cellCountPerPage = cellCountPerPage;

    engine::SceneObject& safeArea = kit::AddFill(root, "SafeArea").GetSceneObject();
    safeArea.AddComponent<SafeAreaPadding>();
    // Behind everything, bleeding past the safe area to the screen's edges.
    engine::SceneObject& backgrounds =
        kit::AddFill(safeArea, "Backgrounds", -BackgroundBleed).GetSceneObject();
    for (int rarity = 0; rarity < 3; ++rarity) {
        engine::RectTransform& rect =
            kit::AddFill(backgrounds, std::string(Rarities[rarity].name) + "Background");
        auto& gradient = rect.GetSceneObject().AddComponent<engine::Image>();
        gradient.SetSprite(Rarities[rarity].gradientSprite);
        gradient.SetColor(Rarities[rarity].background);
        fields.backgrounds[rarity] = &rect.GetSceneObject();
    }

    SquaredButton& close = AddSquaredButton(
        safeArea, "CloseButton",
        {.anchor = {0.0f, 1.0f}, .position = {40.0f, -TopRowFromTop}, .size = Vec2{TopButtonSize}},
        style::Red, "\u2715", 60.0f);
    fields.closeButton = close.GetButton();
    fields.storedCoinArea = &AddCoinCounter(
        safeArea,
        {.anchor = {1.0f, 1.0f}, .position = {-40.0f, -TopRowFromTop}, .size = {320.0f, TopButtonSize}});

    engine::Image& stage = kit::AddPanel(safeArea, "SkinDisplayArea",
                                         {.anchor = {0.5f, 1.0f},
                                          .position = {0.0f, -PreviewFromTop},
                                          .size = Vec2{PreviewSize},
                                          .pivot = {0.5f, 1.0f}},
                                         PreviewColor, PreviewSize * 0.5f);
    engine::RectTransform& previewRect = kit::AddFill(stage.GetSceneObject(), "SkinDisplayImage");
    auto& preview = previewRect.GetSceneObject().AddComponent<engine::RawImage>();
    preview.SetRaycastTarget(false);
    fields.skinDisplayRawImage = &preview;

    fields.skinTypeButtons[static_cast<int>(SkinType::Char)] = AddTypeButton(
        safeArea, "CharSkinButton", -TypeButtonX, style::Orange, "Shop/Character", AddCharacterIcon);
    fields.skinTypeButtons[static_cast<int>(SkinType::Barbell)] = AddTypeButton(
        safeArea, "BarbellSkinButton", TypeButtonX, style::Blue, "Shop/Barbell", AddBarbellIcon);

    kit::ButtonParts unlock = kit::AddButton(
        safeArea, "UnlockButton",
        {.anchor = {0.5f, 0.0f}, .position = {0.0f, BannerMargin}, .size = UnlockSize, .pivot = {0.5f, 0.0f}},
        style::Green, kit::Term("Shop/Unlock"), 56.0f);
    unlock.label->GetComponent<engine::RectTransform>()->SetOffsets({30.0f, 0.0f}, {-250.0f, 0.0f});
    engine::Image& coin =
        kit::AddDisc(*unlock.object, "Coin", {1.0f, 0.5f}, {-200.0f, 0.0f}, 60.0f, style::GoldDark);
    kit::AddDisc(coin.GetSceneObject(), "Face", {0.5f, 0.5f}, Vec2{0.0f}, 44.0f, style::Gold);
    fields.unlockCostText = &kit::AddLabel(
        *unlock.object, "Cost",
        {.anchor = {1.0f, 0.5f}, .position = {-20.0f, 0.0f}, .size = {150.0f, 80.0f}, .pivot = {1.0f, 0.5f}},
        "", {.fontSize = 52.0f, .alignment = engine::Alignment::MiddleLeft});
    fields.unlockButton = unlock.button;
    fields.unlockButtonGroup = unlock.group;

    // The page list's panel takes the finger between cells too, so a swipe anywhere turns pages.
    engine::Image& pages = kit::AddPanel(
        safeArea, "SkinPages",
        {.anchor = {0.5f, 0.0f}, .position = {0.0f, PagesBottom}, .size = PagesSize, .pivot = {0.5f, 0.0f}},
        PagesColor, style::CornerRadius, true);
    pages.GetSceneObject().AddComponent<engine::RectMask>();
    auto& scroll = pages.GetSceneObject().AddComponent<engine::PageScrollList>();
    scroll.SetContent(&kit::AddFill(pages.GetSceneObject(), "Content"));
    fields.pageScroll = &scroll;

    engine::SceneObject& tabs =
        kit::AddElement(safeArea, "Tabs",
                        {.anchor = {0.5f, 0.0f},
                         .position = {0.0f, PagesBottom + PagesSize.y},
                         .size = {PagesSize.x, SkinShopWindowHandler::ChosenTabHeight},
                         .pivot = {0.5f, 0.0f}})
            .GetSceneObject();
    for (int rarity = 0; rarity < 3; ++rarity) {
        fields.tabButtons[rarity] = AddTab(tabs, rarity);
    }

    fields.cellGridTemplate = CellGridTemplate();
    fields.cellTemplate = SkinCellTemplate();
    return root.AddComponent<SkinShopWindowHandler>(std::move(fields));
}

}  // namespace game
