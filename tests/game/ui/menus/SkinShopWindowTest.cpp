// The skin shop: opening from the home window and closing back, the pages of the grid, buying a
// random locked barbell skin with its roll, wearing owned skins, and the saves it must not be
// fooled by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/course/WeightPlateTemplate.h"
#include "game/device/DeviceScreen.h"
#include "game/device/NotchSimulation.h"
#include "game/frame/GameEventType.h"
#include "game/frame/SkinUnlocks.h"
#include "game/scenes/InterfaceBuilder.h"
#include "game/ui/menus/HomeWindowBuilder.h"
#include "game/ui/menus/SkinCell.h"
#include "game/ui/menus/SkinDisplay.h"
#include "game/ui/menus/SkinDisplayTemplate.h"
#include "game/ui/menus/SkinShopWindowBuilder.h"
#include "game/ui/menus/UIManager.h"
#include "tests/game/support/GameEventLog.h"
#include "tests/game/support/ShownSkinModels.h"
#include "tests/game/ui/InterfaceFixture.h"

namespace game::testing {
namespace {

// The real catalogue has 5 common, 2 rare and 2 epic barbell skins and 3 common character skins;
// a common barbell skin costs 500 and a rare one 1500.
constexpr int32_t CommonPrice = 500;
constexpr int32_t RarePrice = 1500;
constexpr size_t CommonBarbellSkins = 5;
// Long enough for every roll and tween of the shop.
constexpr double SettleSeconds = 3.0;

class SkinShopWindowTest : public InterfaceFixture {
protected:
    ~SkinShopWindowTest() override { DeviceScreen::SetSimulatedNotch(NotchSimulation::None()); }

    // The home window and the shop under the normal game's window manager, with the home window
    // shown as it is once a level is loaded.
    void StartShop(const std::function<void(SaveData&)>& save = {},
                   int32_t cellsPerPage = SkinShopCellsPerPage) {
        Options options;
        options.save = save;
        Start(options, [&](engine::SceneObject& root) {
            stage = &main->CreateObject(SkinDisplayTemplate().Name());
            SkinDisplayTemplate().Build(*stage);
            InterfaceWindows windows;
            windows.home = home = &AddWindowRoot(root, "HomeWindow", true);
            BuildHomeWindow(*home);
            windows.skinShop = shopWindow = &AddWindowRoot(root, "SkinShopWindow", true);
            shop = &BuildSkinShopWindow(*shopWindow, cellsPerPage);
            manager = &root.AddComponent<UIManager>(rootCanvas, windows);
        });
        manager->SetWindowVisible(WindowType::Home, true, 0.0f, 0.0f);
        Step(2);
    }
    void OpenShop() {
        Tap(Rect(*home, "SafeArea/SkinShopButton"));
        Step(2);
    }

    // A part by its names from the window down, separated by '/'.
    static engine::RectTransform& Rect(engine::SceneObject& window, const std::string& path) {
        engine::Transform* found = &window.GetTransform();
        for (size_t begin = 0; found && begin <= path.size();) {
            const size_t end = std::min(path.find('/', begin), path.size());
            found = found->Find(std::string_view(path).substr(begin, end - begin));
            begin = end + 1;
        }
        EXPECT_NE(found, nullptr) << path;
        return *(found ? found : &window.GetTransform())
                    ->GetSceneObject()
                    .GetComponent<engine::RectTransform>();
    }
    engine::RectTransform& ShopPart(const std::string& path) { return Rect(*shopWindow, "SafeArea/" + path); }
    bool IsShown(engine::SceneObject& window) const {
        const auto* group = window.GetComponent<engine::CanvasGroup>();
        return group->Alpha() == 1.0f && group->Interactable();
    }

    struct UnlockButtonState {
        bool shown;
        bool interactable;
        float alpha;
        std::string price;
        bool operator==(const UnlockButtonState&) const = default;
    };
    UnlockButtonState UnlockButton() {
        engine::RectTransform& rect = ShopPart("UnlockButton");
        return {rect.GetSceneObject().ActiveInHierarchy(),
                rect.GetComponent<engine::Button>()->IsInteractable(),
                rect.GetComponent<engine::CanvasGroup>()->Alpha(),
                rect.GetTransform().Find("Cost")->GetSceneObject().GetComponent<engine::TextLabel>()->Text()};
    }
    void PressUnlock() {
        Tap(ShopPart("UnlockButton"));
        Step();
    }

    std::vector<SkinCell*> Cells() const {
        std::vector<SkinCell*> cells;
        for (const engine::Ref<SkinCell>& cell : shop->SkinCells()) {
            cells.push_back(cell.Get());
        }
        return cells;
    }
    std::vector<int32_t> Unlocked() const {
        std::vector<int32_t> indices;
        for (const SkinCell* cell : Cells()) {
            if (cell->Unlocked()) {
                indices.push_back(cell->SkinIndex());
            }
        }
        return indices;
    }
    std::vector<int32_t> Selected() const {
        std::vector<int32_t> indices;
        for (const SkinCell* cell : Cells()) {
            if (cell->Selected()) {
                indices.push_back(cell->SkinIndex());
            }
        }
        return indices;
    }
    void TapCell(int32_t index) {
        Tap(*Cells()[index]->GetButton()->GetComponent<engine::RectTransform>());
        Step();
    }

    // A part's rect on the screen, in pixels.
    static engine::Rect Bounds(const engine::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return {engine::Vec2{corners[0]}, engine::Vec2{corners[2]} - engine::Vec2{corners[0]}};
    }

    bool PreviewFilmed() const { return !engine::Camera::LiveCameras(*runtime).empty(); }

    GameEventLog log;
    engine::SceneObject* stage = nullptr;
    engine::SceneObject* home = nullptr;
    engine::SceneObject* shopWindow = nullptr;
    SkinShopWindowHandler* shop = nullptr;
    UIManager* manager = nullptr;
};

TEST_F(SkinShopWindowTest, TheHomeButtonOpensTheShopOnCommonBarbellsAndClosingGoesBackHome) {
    StartShop([](SaveData& save) { save.StoredCoin = 100; });
    // Hiding the never-opened shop at start-up re-dresses nobody.
    EXPECT_EQ(log.Count(GameEventType::CharSkinChanged), 0);
    EXPECT_EQ(log.Count(GameEventType::BarbellSkinChanged), 0);
    EXPECT_FALSE(PreviewFilmed());

    OpenShop();
    EXPECT_TRUE(IsShown(*shopWindow));
    EXPECT_FALSE(IsShown(*home));
    EXPECT_EQ(shop->CurrentSkinTypeIndex(), static_cast<int32_t>(SkinType::Barbell));
    EXPECT_EQ(shop->CurrentTabIndex(), static_cast<int32_t>(SkinRarity::Common));
    ASSERT_EQ(Cells().size(), CommonBarbellSkins);
    EXPECT_EQ(Unlocked(), std::vector<int32_t>{0});
    EXPECT_EQ(Selected(), std::vector<int32_t>{0});
    EXPECT_EQ(
        Rect(*shopWindow, "SafeArea/Backgrounds/CommonBackground").GetComponent<engine::Image>()->Sprite(),
        "Gradient_Common");
    EXPECT_TRUE(Rect(*shopWindow, "SafeArea/Backgrounds/CommonBackground").GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Rect(*shopWindow, "SafeArea/Backgrounds/RareBackground").GetSceneObject().ActiveSelf());
    EXPECT_EQ(ShopPart("StoredCoinArea/CoinText").GetComponent<engine::TextLabel>()->Text(), "100");
    // The preview stage films into the picture the shop shows.
    EXPECT_EQ(ShopPart("SkinDisplayArea/SkinDisplayImage").GetComponent<engine::RawImage>()->TextureId(),
              stage->GetComponent<SkinDisplay>()->RenderTexture()->TextureId());
    EXPECT_TRUE(PreviewFilmed());
    // Too few coins: the price shows on a greyed button.
    EXPECT_EQ(UnlockButton(),
              (UnlockButtonState{true, false, SkinShopWindowHandler::GreyedUnlockAlpha, "500"}));

    Tap(ShopPart("CloseButton"));
    Step(2);
    EXPECT_FALSE(IsShown(*shopWindow));
    EXPECT_TRUE(IsShown(*home));
    EXPECT_FALSE(PreviewFilmed());
    // Closing re-dresses the character and the barbell from the saved choice, even unchanged.
    EXPECT_EQ(log.Count(GameEventType::CharSkinChanged), 1);
    EXPECT_EQ(log.Count(GameEventType::BarbellSkinChanged), 1);
}

TEST_F(SkinShopWindowTest, TheGridHasAPageForEveryFullOrStartedPageOfCells) {
    struct Case {
        int32_t perPage;
        std::vector<size_t> cellsPerPage;
    };
    for (const Case& grid : {Case{9, {5}}, Case{5, {5}}, Case{4, {4, 1}}, Case{2, {2, 2, 1}}}) {
        SCOPED_TRACE(grid.perPage);
        StartShop({}, grid.perPage);
        OpenShop();
        std::vector<size_t> counts;
        for (const engine::Ref<engine::SceneObject>& page : shop->SkinPages()) {
            counts.push_back(static_cast<size_t>(page->GetTransform().ChildCount()));
        }
        EXPECT_EQ(counts, grid.cellsPerPage);
        EXPECT_EQ(Cells().back()->GetTransform().Parent(), &shop->SkinPages().back()->GetTransform());
    }
}

TEST_F(SkinShopWindowTest, AnEmptyRarityShowsOneEmptyPageAndSellsNothing) {
    host.EditSetting("SkinSetting.json",
                     [](nlohmann::json& asset) { asset["barbellSkinsEpic"] = nlohmann::json::array(); });
    StartShop([](SaveData& save) { save.StoredCoin = 10000; });
    OpenShop();
    shop->OnClickTabButton(static_cast<int32_t>(SkinRarity::Epic));
    EXPECT_EQ(shop->SkinPages().size(), 1u);
    EXPECT_TRUE(Cells().empty());
    EXPECT_FALSE(UnlockButton().interactable);
    shop->OnClickUnlockButton();
    EXPECT_EQ(Save().StoredCoin, 10000);
}

TEST_F(SkinShopWindowTest, APageSizeOfZeroIsRefusedWhenTheWindowIsBuilt) {
    Start({}, [](engine::SceneObject& root) {
        for (const int32_t perPage : {0, -3}) {
            EXPECT_THROW(BuildSkinShopWindow(AddWindowRoot(root, "SkinShopWindow", true), perPage),
                         std::invalid_argument)
                << perPage;
        }
    });
}

TEST_F(SkinShopWindowTest, BuyingWithExactlyThePriceRollsOntoOneLockedSkinAndWearsIt) {
    StartShop([](SaveData& save) { save.StoredCoin = CommonPrice; });
    // A plate of the run, which must re-dress in the skin bought.
    engine::SceneObject& plate =
        runtime->Instantiate(WeightPlateTemplate(), &main->CreateObject("Course").GetTransform());
    Step();
    OpenShop();
    ASSERT_TRUE(UnlockButton().interactable);

    PressUnlock();
    // Booked at once: the coins, the unlock list, the counter; the button waits out the roll.
    EXPECT_EQ(Save().StoredCoin, 0);
    const std::vector<int32_t>& owned = UnlockedSkins(Save(), SkinType::Barbell, SkinRarity::Common);
    ASSERT_EQ(owned.size(), 2u);
    const int32_t drawn = owned.back();
    EXPECT_GT(drawn, 0);
    EXPECT_EQ(ShopPart("StoredCoinArea/CoinText").GetComponent<engine::TextLabel>()->Text(), "0");
    EXPECT_TRUE(shop->IsRolling());
    EXPECT_FALSE(UnlockButton().interactable);
    // The highlight hops over the locked cells only.
    for (int frame = 0; frame < 20; ++frame) {
        for (const int32_t lit : Selected()) {
            EXPECT_NE(lit, 0);
        }
        Step();
    }

    RunFor(SettleSeconds);
    EXPECT_FALSE(shop->IsRolling());
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, drawn}));
    EXPECT_TRUE(std::ranges::is_sorted(Unlocked()));
    EXPECT_EQ(Selected(), std::vector<int32_t>{drawn});
    EXPECT_EQ(Save().CurrentBarbellSkinRarity, SkinRarity::Common);
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, drawn);
    EXPECT_GE(log.Count(GameEventType::BarbellSkinChanged), 1);
    EXPECT_THAT(testing::Shown(*plate.GetTransform().Find("Models")),
                ::testing::ElementsAre("Common/PlateSkin_Common_" + std::to_string(drawn)));
    EXPECT_EQ(UnlockButton(),
              (UnlockButtonState{true, false, SkinShopWindowHandler::GreyedUnlockAlpha, "500"}));
}

TEST_F(SkinShopWindowTest, TwoPressesInOneFrameOrDuringTheRollChargeOnce) {
    StartShop([](SaveData& save) { save.StoredCoin = CommonPrice * 3; });
    OpenShop();
    const engine::Vec2 button = CenterOf(ShopPart("UnlockButton"));
    engine::EventSystem& events = *engine::EventSystem::Current();
    for (int press = 0; press < 2; ++press) {
        events.PointerDown(press, button);
        events.PointerUp(press, button);
    }
    shop->OnClickUnlockButton();
    Step();
    PressUnlock();
    EXPECT_EQ(Save().StoredCoin, CommonPrice * 2);
    EXPECT_EQ(UnlockedSkins(Save(), SkinType::Barbell, SkinRarity::Common).size(), 2u);

    // Once landed, the next purchase goes through.
    RunFor(SettleSeconds);
    PressUnlock();
    EXPECT_EQ(Save().StoredCoin, CommonPrice);
    EXPECT_EQ(UnlockedSkins(Save(), SkinType::Barbell, SkinRarity::Common).size(), 3u);
}

TEST_F(SkinShopWindowTest, BuyingTheLastLockedSkinGreysTheButtonThoughCoinsRemain) {
    StartShop([](SaveData& save) {
        save.StoredCoin = RarePrice * 3;
        save.UnlockedRareBarbellSkins = {0};
    });
    OpenShop();
    shop->OnClickTabButton(static_cast<int32_t>(SkinRarity::Rare));
    PressUnlock();
    RunFor(SettleSeconds);
    EXPECT_EQ(UnlockedSkins(Save(), SkinType::Barbell, SkinRarity::Rare), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Save().CurrentBarbellSkinRarity, SkinRarity::Rare);
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, 1);
    EXPECT_EQ(UnlockButton(),
              (UnlockButtonState{true, false, SkinShopWindowHandler::GreyedUnlockAlpha, "1500"}));
    shop->OnClickUnlockButton();
    EXPECT_EQ(Save().StoredCoin, RarePrice * 2);
}

// A save may hold an index twice or one past the catalogue (the rare list has skins 0 and 1):
// neither counts as a skin owned, so skin 1 can still be bought.
TEST_F(SkinShopWindowTest, DuplicateOrUnknownSavedIndicesLeaveTheButtonUsable) {
    for (const std::vector<int32_t>& saved : {std::vector<int32_t>{0, 0}, {0, 7}, {-1, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(saved));
        StartShop([&](SaveData& save) {
            save.StoredCoin = RarePrice;
            save.UnlockedRareBarbellSkins = saved;
        });
        OpenShop();
        shop->OnClickTabButton(static_cast<int32_t>(SkinRarity::Rare));
        EXPECT_EQ(UnlockButton(), (UnlockButtonState{true, true, 1.0f, "1500"}));
        PressUnlock();
        RunFor(SettleSeconds);
        EXPECT_EQ(Save().StoredCoin, 0);
        EXPECT_EQ(Save().CurrentBarbellSkinIndex, 1);
        EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, 1}));
    }
}

TEST_F(SkinShopWindowTest, OwnedSkinsAreWornByATapAndLockedOnesCannotBeTapped) {
    StartShop([](SaveData& save) {
        save.UnlockedCommonCharSkins = {0, 2};
        save.UnlockedCommonBarbellSkins = {0, 3};
        save.StoredCoin = 10000;
    });
    OpenShop();
    TapCell(3);
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, 3);
    EXPECT_EQ(Selected(), std::vector<int32_t>{3});
    EXPECT_EQ(log.Count(GameEventType::BarbellSkinChanged), 1);
    TapCell(1);
    EXPECT_EQ(Save().CurrentBarbellSkinIndex, 3);
    EXPECT_EQ(log.Count(GameEventType::BarbellSkinChanged), 1);

    // The character skins show with their lock state; none is sold.
    Tap(ShopPart("CharSkinButton"));
    Step();
    EXPECT_EQ(shop->CurrentSkinTypeIndex(), static_cast<int32_t>(SkinType::Char));
    EXPECT_EQ(Unlocked(), (std::vector<int32_t>{0, 2}));
    EXPECT_FALSE(UnlockButton().shown);
    shop->OnClickUnlockButton();
    EXPECT_EQ(Save().StoredCoin, 10000);
    TapCell(2);
    EXPECT_EQ(Save().CurrentCharSkinIndex, 2);
    EXPECT_EQ(log.Count(GameEventType::CharSkinChanged), 1);
    TapCell(1);
    EXPECT_EQ(Save().CurrentCharSkinIndex, 2);
    EXPECT_EQ(Save().StoredCoin, 10000);
}

TEST_F(SkinShopWindowTest, TabsAndTypesSwitchTheGridAndTheFrameShowsOnlyOnTheWornRarity) {
    StartShop([](SaveData& save) {
        save.UnlockedRareBarbellSkins = {1};
        save.CurrentBarbellSkinRarity = SkinRarity::Rare;
        save.CurrentBarbellSkinIndex = 1;
    });
    OpenShop();
    EXPECT_TRUE(Selected().empty());

    Tap(ShopPart("Tabs/RareTab"));
    RunFor(0.5);
    EXPECT_EQ(shop->CurrentTabIndex(), 1);
    EXPECT_EQ(Selected(), std::vector<int32_t>{1});
    EXPECT_EQ(Unlocked(), std::vector<int32_t>{1});
    EXPECT_TRUE(Rect(*shopWindow, "SafeArea/Backgrounds/RareBackground").GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Rect(*shopWindow, "SafeArea/Backgrounds/CommonBackground").GetSceneObject().ActiveSelf());
    const float heights[3] = {ShopPart("Tabs/CommonTab").SizeDelta().y,
                              ShopPart("Tabs/RareTab").SizeDelta().y, ShopPart("Tabs/EpicTab").SizeDelta().y};
    EXPECT_FLOAT_EQ(heights[0], SkinShopWindowHandler::OtherTabHeight);
    EXPECT_FLOAT_EQ(heights[1], SkinShopWindowHandler::ChosenTabHeight);
    EXPECT_FLOAT_EQ(heights[2], SkinShopWindowHandler::OtherTabHeight);
    EXPECT_FALSE(ShopPart("Tabs/RareTab").GetComponent<engine::Button>()->IsInteractable());
    EXPECT_TRUE(ShopPart("Tabs/CommonTab").GetComponent<engine::Button>()->IsInteractable());

    // A type switch always lands on the Common tab.
    Tap(ShopPart("CharSkinButton"));
    RunFor(0.5);
    EXPECT_EQ(shop->CurrentTabIndex(), 0);
    EXPECT_EQ(Selected(), std::vector<int32_t>{0});
    EXPECT_FLOAT_EQ(ShopPart("BarbellSkinButton").GetTransform().LocalScale().x,
                    SkinShopWindowHandler::OtherTypeScale);
    EXPECT_FLOAT_EQ(ShopPart("CharSkinButton").GetTransform().LocalScale().x, 1.0f);
}

// On a 9:16 phone with a notch and a home indicator, the tallest layout of the shop (a tab raised)
// still has no two parts on top of each other, and all of them inside the safe area.
TEST_F(SkinShopWindowTest, ThePartsDoNotOverlapOnANotchedPhone) {
    DeviceScreen::SetScreen(ScreenSize);
    DeviceScreen::SetSimulatedNotch(NotchSimulation::TallPhone());
    StartShop();
    OpenShop();
    shop->OnClickTabButton(static_cast<int32_t>(SkinRarity::Rare));
    RunFor(0.5);
    const engine::Rect safe = Bounds(Rect(*shopWindow, "SafeArea"));
    const std::vector<std::string> parts{
        "CloseButton",    "StoredCoinArea", "SkinDisplayArea", "CharSkinButton", "BarbellSkinButton",
        "Tabs/CommonTab", "Tabs/RareTab",   "Tabs/EpicTab",    "SkinPages",      "UnlockButton"};
    for (size_t first = 0; first < parts.size(); ++first) {
        const engine::Rect a = Bounds(ShopPart(parts[first]));
        EXPECT_TRUE(a.min.x >= safe.min.x && a.min.y >= safe.min.y && a.Max().x <= safe.Max().x &&
                    a.Max().y <= safe.Max().y)
            << parts[first];
        for (size_t second = first + 1; second < parts.size(); ++second) {
            const engine::Rect b = Bounds(ShopPart(parts[second]));
            const bool apart =
                a.Max().x <= b.min.x || b.Max().x <= a.min.x || a.Max().y <= b.min.y || b.Max().y <= a.min.y;
            EXPECT_TRUE(apart) << parts[first] << " overlaps " << parts[second];
        }
    }
}

}  // namespace
}  // namespace game::testing
