#include "game/ui/menus/SkinShopWindowHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/platform/Logger.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Waits.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Services.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/GameEventType.h"
#include "game/frame/GameManager.h"
#include "game/frame/GameSetting.h"
#include "game/frame/InGameEvents.h"
#include "game/frame/SaveDataManager.h"
#include "game/frame/SkinUnlocks.h"
#include "game/frame/TagName.h"
#include "game/ui/menus/FindWindowManager.h"
#include "game/ui/menus/SkinCell.h"
#include "game/ui/menus/SkinDisplay.h"
#include "game/ui/play/widgets/StoredCoinArea.h"

namespace game {
namespace {

constexpr int32_t CharIndex = static_cast<int32_t>(SkinType::Char);
constexpr int32_t BarbellIndex = static_cast<int32_t>(SkinType::Barbell);
constexpr int32_t TabCount = 3;

// The roll: at least this many hops, the first this short, each one a little longer.
constexpr int RollLeastHops = 10;
constexpr float RollFirstHopSeconds = 0.04f;
constexpr float RollHopSlowdownSeconds = 0.012f;

const char* TypeName(SkinType type) {
    return type == SkinType::Char ? "Char" : "Barbell";
}

const char* RarityName(SkinRarity rarity) {
    switch (rarity) {
        case SkinRarity::Rare:
            return "Rare";
        case SkinRarity::Epic:
            return "Epic";
        default:
            return "Common";
    }
}

const SkinSetting* Catalogue() {
    const GameSetting* settings = GameSetting::Instance();
    return settings ? settings->Skin() : nullptr;
}

SaveData* Progress() {
    SaveDataManager* saves = SaveDataManager::Instance();
    return saves ? &saves->Data() : nullptr;
}

// The skins of the list that the catalogue has, each counted once: a save may hold an index twice
// or one the catalogue no longer lists, and neither is a skin owned.
size_t OwnedCount(const std::vector<int32_t>& unlocked, size_t catalogueCount) {
    std::set<int32_t> owned;
    for (const int32_t index : unlocked) {
        if (index >= 0 && static_cast<size_t>(index) < catalogueCount) {
            owned.insert(index);
        }
    }
    return owned.size();
}

}  // namespace

SkinShopWindowHandler::SkinShopWindowHandler(Fields fields) : _fields(std::move(fields)) {
    if (_fields.cellCountPerPage < 1) {
        throw std::invalid_argument(fmt::format(
            "SkinShopWindowHandler: cellCountPerPage is {}; a page of the grid holds at least one cell",
            _fields.cellCountPerPage));
    }
}

void SkinShopWindowHandler::Awake() {
    if (const engine::SceneObject* stage = GetRuntime().FindWithTag(TagName::SKIN_DISPLAY)) {
        _skinDisplay = stage->GetComponent<SkinDisplay>();
    }
    const auto bind = [](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        if (button) {
            button->AddClickListener(std::move(action));
        }
    };
    for (int32_t type = CharIndex; type <= BarbellIndex; ++type) {
        bind(_fields.skinTypeButtons[type].button, [this, type] { OnClickSkinTypeButton(type); });
    }
    for (int32_t tab = 0; tab < TabCount; ++tab) {
        bind(_fields.tabButtons[tab].button, [this, tab] { OnClickTabButton(tab); });
    }
    bind(_fields.unlockButton, [this] { OnClickUnlockButton(); });
    bind(_fields.closeButton, [this] { OnClickCloseButton(); });
}

void SkinShopWindowHandler::OnDisable() {
    FinishRoll();
}

void SkinShopWindowHandler::WindowWillAppear() {
    _isOpen = true;
    if (_fields.storedCoinArea) {
        _fields.storedCoinArea->Refresh();
    }
    OnClickSkinTypeButton(BarbellIndex);
    if (const SaveData* progress = Progress(); _skinDisplay && progress) {
        _skinDisplay->PresentBarbell(_fields.skinDisplayRawImage.Get(), progress->CurrentBarbellSkinRarity,
                                     progress->CurrentBarbellSkinIndex);
    }
}

void SkinShopWindowHandler::WindowWillDisappear() {
    FinishRoll();
    if (!_isOpen) {
        return;
    }
    _isOpen = false;
    InGameEvents::Trigger(GameEventType::CharSkinChanged);
    InGameEvents::Trigger(GameEventType::BarbellSkinChanged);
}

void SkinShopWindowHandler::WindowDidDisappear() {
    if (SkinDisplay* display = _skinDisplay.Get()) {
        display->SetRender(false);
    }
}

void SkinShopWindowHandler::OnClickSkinTypeButton(int32_t skinTypeIndex) {
    if (skinTypeIndex != CharIndex && skinTypeIndex != BarbellIndex) {
        return;
    }
    FinishRoll();
    engine::TweenManager& tweens = GetRuntime().Tweens();
    for (int32_t type = CharIndex; type <= BarbellIndex; ++type) {
        engine::Image* image = _fields.skinTypeButtons[type].image.Get();
        if (!image) {
            continue;
        }
        const bool chosen = type == skinTypeIndex;
        tweens.Scale(image->GetTransform(), chosen ? 1.0f : OtherTypeScale, SwitchSeconds);
        tweens
            .To<float>([image] { return image->GetColor().a; },
                       [image](float alpha) {
                           engine::Color color = image->GetColor();
                           color.a = alpha;
                           image->SetColor(color);
                       },
                       chosen ? 1.0f : OtherTypeAlpha, SwitchSeconds)
            .SetTarget(*image);
    }
    _currentSkinTypeIndex = skinTypeIndex;
    OnClickTabButton(0);
}

void SkinShopWindowHandler::OnClickTabButton(int32_t tabIndex) {
    if (tabIndex < 0 || tabIndex >= TabCount || _currentSkinTypeIndex < 0) {
        return;
    }
    FinishRoll();
    for (int32_t tab = 0; tab < TabCount; ++tab) {
        const bool chosen = tab == tabIndex;
        if (engine::RectTransform* rect = _fields.tabButtons[tab].rect.Get()) {
            GetRuntime()
                .Tweens()
                .To<float>([rect] { return rect->SizeDelta().y; },
                           [rect](float height) {
                               rect->SetSizeDelta({rect->SizeDelta().x, height});
                           },
                           chosen ? ChosenTabHeight : OtherTabHeight, SwitchSeconds)
                .SetTarget(*rect);
        }
        if (engine::Button* button = _fields.tabButtons[tab].button.Get()) {
            button->SetInteractable(!chosen);
        }
        if (engine::SceneObject* background = _fields.backgrounds[tab].Get()) {
            background->SetActive(chosen);
        }
    }
    _currentTabIndex = tabIndex;
    SetupPages(ShownType(), ShownRarity());
    RefreshUnlockButtonState();
}

void SkinShopWindowHandler::SetupPages(SkinType skinType, SkinRarity rarity) {
    engine::Logger::Info(fmt::format("{0}, {1}", TypeName(skinType), RarityName(rarity)));
    ResetPages();
    const SkinSetting* catalogue = Catalogue();
    const SaveData* progress = Progress();
    engine::PageScrollList* scroll = _fields.pageScroll.Get();
    if (!catalogue || !progress || !scroll) {
        return;
    }
    const std::vector<SkinInfo>& skins = catalogue->GetSkins(skinType, rarity);
    const auto count = static_cast<int32_t>(skins.size());
    const int32_t perPage = _fields.cellCountPerPage;
    // An empty rarity still shows one empty page.
    const int32_t pageCount = (count - 1) / perPage + 1;
    for (int32_t page = 0; page < pageCount; ++page) {
        engine::SceneObject& object = scroll->AddPage(_fields.cellGridTemplate);
        _skinPages.emplace_back(&object);
    }

    const bool wornRarity = skinType == SkinType::Char ? progress->CurrentCharSkinRarity == rarity
                                                       : progress->CurrentBarbellSkinRarity == rarity;
    const int32_t wornIndex =
        skinType == SkinType::Char ? progress->CurrentCharSkinIndex : progress->CurrentBarbellSkinIndex;
    for (int32_t index = 0; index < count; ++index) {
        engine::SceneObject& object =
            GetRuntime().Instantiate(_fields.cellTemplate, &_skinPages[index / perPage]->GetTransform());
        auto* cell = object.GetComponent<SkinCell>();
        if (!cell) {
            GetRuntime().Destroy(object);
            continue;
        }
        if (engine::Button* button = cell->GetButton()) {
            button->AddClickListener([this, clicked = engine::Ref<SkinCell>(cell)] {
                if (clicked) {
                    OnClickSkinCell(*clicked);
                }
            });
        }
        cell->SetSkinIndex(index);
        if (OwnsSkin(*progress, skinType, rarity, index)) {
            cell->Unlock(skins[index].SquareImage(), false);
        } else {
            cell->Lock();
        }
        if (wornRarity && index == wornIndex) {
            cell->SetSelected(true);
        }
        _skinCells.emplace_back(cell);
    }
}

void SkinShopWindowHandler::ResetPages() {
    if (engine::PageScrollList* scroll = _fields.pageScroll.Get()) {
        for (int pages = scroll->PageCount(); pages > 0; --pages) {
            scroll->RemoveFrontPage();
        }
    }
    _skinPages.clear();
    _skinCells.clear();
}

bool SkinShopWindowHandler::IsUnlockUsable() const {
    const SkinSetting* catalogue = Catalogue();
    const SaveData* progress = Progress();
    return !IsRolling() && _currentSkinTypeIndex == BarbellIndex && _currentTabIndex >= 0 && catalogue &&
           progress && CanBuyBarbellSkin(*progress, *catalogue, ShownRarity());
}

bool SkinShopWindowHandler::CanBuyBarbellSkin(const SaveData& progress, const SkinSetting& catalogue,
                                              SkinRarity rarity) {
    const std::optional<int32_t> price = catalogue.GetUnlockCost(rarity);
    const size_t skinCount = catalogue.GetSkins(SkinType::Barbell, rarity).size();
    const size_t owned = OwnedCount(UnlockedSkins(progress, SkinType::Barbell, rarity), skinCount);
    return price && progress.StoredCoin >= *price && owned < skinCount;
}

void SkinShopWindowHandler::RefreshUnlockButtonState() {
    engine::Button* button = _fields.unlockButton.Get();
    if (!button) {
        return;
    }
    // Character skins are not sold.
    const bool sells = _currentSkinTypeIndex == BarbellIndex;
    button->GetSceneObject().SetActive(sells);
    if (!sells) {
        return;
    }
    const SkinSetting* catalogue = Catalogue();
    const std::optional<int32_t> price = catalogue ? catalogue->GetUnlockCost(ShownRarity()) : std::nullopt;
    if (_fields.unlockCostText) {
        _fields.unlockCostText->SetText(price ? std::to_string(*price) : std::string());
    }
    const bool usable = IsUnlockUsable();
    button->SetInteractable(usable);
    if (engine::CanvasGroup* group = _fields.unlockButtonGroup.Get()) {
        group->SetAlpha(usable ? 1.0f : GreyedUnlockAlpha);
    }
}

void SkinShopWindowHandler::OnClickUnlockButton() {
    // A second press while the first purchase rolls, in the same frame or later, buys nothing.
    if (!IsUnlockUsable()) {
        return;
    }
    SaveData& progress = *Progress();
    const SkinRarity rarity = ShownRarity();
    std::vector<int32_t> candidates;
    for (const engine::Ref<SkinCell>& cell : _skinCells) {
        if (cell && !OwnsSkin(progress, SkinType::Barbell, rarity, cell->SkinIndex())) {
            candidates.push_back(cell->SkinIndex());
        }
    }
    if (candidates.empty()) {
        return;
    }
    const int32_t drawn = candidates[static_cast<size_t>(
        GetRuntime().GetRandom().Range(0, static_cast<int>(candidates.size())))];
    // The purchase is booked at once; only its showing waits for the roll.
    UnlockSkin(progress, SkinType::Barbell, rarity, drawn);
    progress.AddCoins(-int64_t{*Catalogue()->GetUnlockCost(rarity)});
    if (_fields.storedCoinArea) {
        _fields.storedCoinArea->Refresh();
    }
    _rollingTo = drawn;
    RefreshUnlockButtonState();
    _roll = StartRoutine(Roll(std::move(candidates), drawn));
}

engine::Routine SkinShopWindowHandler::Roll(std::vector<int32_t> candidates, int32_t drawn) {
    const auto count = static_cast<int>(candidates.size());
    const auto landing =
        static_cast<int>(std::find(candidates.begin(), candidates.end(), drawn) - candidates.begin());
    // The last hop is on the drawn skin, after at least the least number of hops.
    int hops = landing + 1;
    while (hops < RollLeastHops) {
        hops += count;
    }
    for (int hop = 0; hop < hops; ++hop) {
        const int32_t lit = candidates[static_cast<size_t>(hop % count)];
        for (const engine::Ref<SkinCell>& cell : _skinCells) {
            if (cell) {
                cell->SetSelected(cell->SkinIndex() == lit);
            }
        }
        co_await engine::WaitForSeconds{RollFirstHopSeconds +
                                        RollHopSlowdownSeconds * static_cast<float>(hop)};
    }
    _roll = {};
    Land(drawn);
}

void SkinShopWindowHandler::FinishRoll() {
    if (!_rollingTo) {
        return;
    }
    StopRoutine(_roll);
    _roll = {};
    Land(*_rollingTo);
}

void SkinShopWindowHandler::Land(int32_t drawn) {
    _rollingTo.reset();
    const SkinSetting* catalogue = Catalogue();
    const SkinInfo* skin = catalogue ? catalogue->GetSkin(SkinType::Barbell, ShownRarity(), drawn) : nullptr;
    if (SkinCell* cell = CellFor(drawn); cell && skin) {
        cell->Unlock(skin->SquareImage(), true);
        if (engine::PageScrollList* scroll = _fields.pageScroll.Get()) {
            scroll->SnapToPage(drawn / _fields.cellCountPerPage);
        }
    }
    SelectSkin(drawn);
    RefreshUnlockButtonState();
}

SkinCell* SkinShopWindowHandler::CellFor(int32_t index) const {
    for (const engine::Ref<SkinCell>& cell : _skinCells) {
        if (cell && cell->SkinIndex() == index) {
            return cell.Get();
        }
    }
    return nullptr;
}

void SkinShopWindowHandler::OnClickSkinCell(const SkinCell& clickedCell) {
    SelectSkin(clickedCell.SkinIndex());
}

void SkinShopWindowHandler::SelectSkin(int32_t index) {
    SaveData* progress = Progress();
    // While a purchase rolls, the skin it lands on is the one worn.
    if (!progress || _currentSkinTypeIndex < 0 || IsRolling()) {
        return;
    }
    // Only owned skins are worn: a locked cell cannot be tapped, and a direct call must not dress
    // the player in a skin never bought.
    if (!OwnsSkin(*progress, ShownType(), ShownRarity(), index) || !CellFor(index)) {
        return;
    }
    for (const engine::Ref<SkinCell>& cell : _skinCells) {
        if (!cell) {
            continue;
        }
        if (cell->SkinIndex() == index) {
            cell->SetSelected(true);
        } else if (cell->Selected()) {
            cell->SetSelected(false);
        }
    }
    if (ShownType() == SkinType::Char) {
        progress->CurrentCharSkinIndex = index;
        progress->CurrentCharSkinRarity = ShownRarity();
        InGameEvents::Trigger(GameEventType::CharSkinChanged);
    } else {
        progress->CurrentBarbellSkinIndex = index;
        progress->CurrentBarbellSkinRarity = ShownRarity();
        InGameEvents::Trigger(GameEventType::BarbellSkinChanged);
    }
}

void SkinShopWindowHandler::OnClickCloseButton() {
    FinishRoll();
    if (WindowManager* manager = FindWindowManager(GetSceneObject())) {
        manager->SetWindowVisible(WindowType::SkinShop, false, 0.0f, 0.0f);
        manager->SetWindowVisible(WindowType::Home, true, 0.0f, 0.0f);
    }
    engine::Services* services = engine::Services::Current();
    if (!GameManager::IsRuntimeDebugEnabled() && services && !services->IsChineseMarketBuild()) {
        services->CrossPromotion().Show();
    }
}

}  // namespace game
