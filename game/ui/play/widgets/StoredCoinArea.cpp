#include "game/ui/play/widgets/StoredCoinArea.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/frame/SaveDataManager.h"

namespace game {
namespace {

constexpr float RippleScale = 1.4f;
constexpr float RippleSeconds = 0.075f;

}  // namespace

StoredCoinArea::StoredCoinArea(engine::RectTransform* coinImageRect, engine::TextLabel* coinText)
    : _coinImageRect(coinImageRect), _coinText(coinText) {}

void StoredCoinArea::OnEnable() {
    Refresh();
}

void StoredCoinArea::Refresh() {
    const SaveDataManager* saves = SaveDataManager::Instance();
    if (!saves || !_coinText) {
        return;
    }
    _coinText->SetText(std::to_string(saves->Data().StoredCoin));
}

void StoredCoinArea::Increment(int value) {
    if (!_coinText) {
        return;
    }
    const std::string& text = _coinText->Text();
    int shown = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), shown);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return;
    }
    // Summed wide so that a huge count cannot wrap round into a negative one.
    const int64_t sum = static_cast<int64_t>(shown) + value;
    if (sum > std::numeric_limits<int>::max() || sum < std::numeric_limits<int>::min()) {
        return;
    }
    _coinText->SetText(std::to_string(sum));
}

void StoredCoinArea::RippleIcon() {
    engine::RectTransform* icon = _coinImageRect.Get();
    if (!icon) {
        return;
    }
    engine::TweenManager& tweens = GetRuntime().Tweens();
    engine::Transform& transform = icon->GetTransform();
    // Back to the resting size first, so that quick pickups never leave the icon swollen.
    tweens.RewindTweensOf(&transform);
    tweens.KillTweensOf(&transform);
    tweens.Scale(transform, RippleScale, RippleSeconds).SetLoops(2, engine::LoopType::Yoyo);
}

}  // namespace game
