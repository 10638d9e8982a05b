// The skin shop, opened from the home window over the whole screen: the character and barbell
// type buttons, the Common, Rare and Epic tabs, a paged grid of the skins of the chosen type and
// rarity, the live barbell preview, the coin counter and the button that buys a random locked
// barbell skin of the shown rarity. Tapping an owned skin wears it at once; a purchase rolls a
// highlight over the locked cells, lands on the skin drawn and wears it. Character skins are shown
// with their lock state but are not sold.
//
// The grid is rebuilt from scratch on every type or tab change and on every opening.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageScrollList.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/frame/SaveData.h"
#include "game/frame/SkinRarity.h"
#include "game/frame/SkinSetting.h"
#include "game/frame/SkinType.h"
#include "game/ui/menus/IGameWindow.h"

namespace game {

class SkinCell;
class SkinDisplay;
class StoredCoinArea;

class SkinShopWindowHandler : public engine::Behaviour, public IGameWindow {
public:
    static constexpr float ChosenTabHeight = 110.0f;
    static constexpr float OtherTabHeight = 80.0f;
    static constexpr float OtherTypeScale = 0.8f;
    static constexpr float OtherTypeAlpha = 0.2f;
    static constexpr float SwitchSeconds = 0.2f;
    static constexpr float GreyedUnlockAlpha = 0.4f;

    // One skin-type or tab control: its button and the picture or rect that shows the choice.
    struct TypeButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> image;
    };
    struct TabButton {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::RectTransform> rect;
    };

    struct Fields {
        // How many cells one page of the grid holds; at least 1.
        int32_t cellCountPerPage = 9;
        engine::Ref<StoredCoinArea> storedCoinArea;
        engine::Ref<engine::RawImage> skinDisplayRawImage;
        // By SkinType: character, barbell.
        TypeButton skinTypeButtons[2];
        // By SkinRarity: common, rare, epic; each with the gradient background of its rarity.
        TabButton tabButtons[3];
        engine::Ref<engine::SceneObject> backgrounds[3];
        engine::Ref<engine::PageScrollList> pageScroll;
        engine::Ref<engine::Button> unlockButton;
        engine::Ref<engine::CanvasGroup> unlockButtonGroup;
        engine::Ref<engine::TextLabel> unlockCostText;
        engine::Ref<engine::Button> closeButton;
        // One page of the grid, and one cell (a SkinCell on its root).
        engine::ObjectTemplate cellGridTemplate;
        engine::ObjectTemplate cellTemplate;
    };

    // Throws std::invalid_argument for fewer than one cell per page: the grid could hold nothing.
    explicit SkinShopWindowHandler(Fields fields);

    // 0 character, 1 barbell; always lands on the Common tab.
    void OnClickSkinTypeButton(int32_t skinTypeIndex);
    // 0 Common, 1 Rare, 2 Epic.
    void OnClickTabButton(int32_t tabIndex);
    void OnClickSkinCell(const SkinCell& clickedCell);
    // Buys a random locked barbell skin of the shown rarity, while the button is usable.
    void OnClickUnlockButton();
    void OnClickCloseButton();

    void WindowWillAppear() override;
    void WindowDidAppear() override {}
    void WindowWillDisappear() override;
    void WindowDidDisappear() override;

    // -1 until the window first opens.
    int32_t CurrentSkinTypeIndex() const { return _currentSkinTypeIndex; }
    int32_t CurrentTabIndex() const { return _currentTabIndex; }
    const std::vector<engine::Ref<engine::SceneObject>>& SkinPages() const { return _skinPages; }
    const std::vector<engine::Ref<SkinCell>>& SkinCells() const { return _skinCells; }
    // Whether the button can buy now: the barbell type shown, a purchase possible for the shown
    // rarity, and no purchase rolling.
    bool IsUnlockUsable() const;
    // Whether the player has the coins for a barbell skin of that rarity and one is still locked.
    // Owned skins are counted once each and only where the catalogue has them.
    static bool CanBuyBarbellSkin(const SaveData& progress, const SkinSetting& catalogue, SkinRarity rarity);
    bool IsRolling() const { return _rollingTo.has_value(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    SkinType ShownType() const { return static_cast<SkinType>(_currentSkinTypeIndex); }
    SkinRarity ShownRarity() const { return static_cast<SkinRarity>(_currentTabIndex); }
    void SetupPages(SkinType skinType, SkinRarity rarity);
    void ResetPages();
    void RefreshUnlockButtonState();
    void SelectSkin(int32_t index);
    // The highlight hops over the candidates, slowing down, and stops on the one drawn.
    engine::Routine Roll(std::vector<int32_t> candidates, int32_t drawn);
    // Ends a purchase's roll at once: the drawn skin is shown and worn.
    void FinishRoll();
    void Land(int32_t drawn);
    SkinCell* CellFor(int32_t index) const;

    Fields _fields;
    // The preview stage of "Main"; a scene without one shows no preview.
    engine::Ref<SkinDisplay> _skinDisplay;
    std::vector<engine::Ref<engine::SceneObject>> _skinPages;
    std::vector<engine::Ref<SkinCell>> _skinCells;
    int32_t _currentSkinTypeIndex = -1;
    int32_t _currentTabIndex = -1;
    // The skin a purchase is rolling to, until it lands.
    std::optional<int32_t> _rollingTo;
    engine::RoutineHandle _roll;
    // Set from its appearing to its disappearing; the start-up hide of a shop never shown re-dresses
    // nothing.
    bool _isOpen = false;
};

}  // namespace game
