#include "game/ui/play/widgets/CoinCounterBuilder.h"

#include "game/kit/InterfaceStyle.h"

namespace game {
namespace {

// Shares of the pill's height.
constexpr float CoinShare = 0.84f;
constexpr float CoinFaceShare = 0.72f;
constexpr float CoinInset = 0.08f;
constexpr float FontShare = 0.56f;

}  // namespace

StoredCoinArea& AddCoinCounter(engine::SceneObject& parent, const kit::Place& place) {
    const float height = place.size.y;
    engine::Image& pill = kit::AddPanel(parent, "StoredCoinArea", place, style::PanelDark, height * 0.5f);
    engine::SceneObject& area = pill.GetSceneObject();

    const float coin = height * CoinShare;
    const float left = height * CoinInset + coin * 0.5f;
    engine::Image& ring = kit::AddDisc(area, "CoinIcon", {0.0f, 0.5f}, {0.0f, 0.0f}, coin, style::GoldDark);
    auto* iconRect = ring.GetComponent<engine::RectTransform>();
    iconRect->SetPivot({0.5f, 0.5f});
    iconRect->SetAnchoredPosition({left, 0.0f});
    engine::Image& face = kit::AddDisc(ring.GetSceneObject(), "Face", {0.5f, 0.5f}, {0.0f, 0.0f},
                                       coin * CoinFaceShare, style::Gold);
    kit::AddLabel(face.GetSceneObject(), "Mark", {.size = engine::Vec2{coin * CoinFaceShare}}, "$",
                  {.fontSize = coin * 0.5f, .color = style::GoldDark, .outline = false});

    // The number fills what the coin leaves of the pill, with the same margin on the right.
    const float textLeft = left + coin * 0.5f + height * CoinInset;
    const float textRight = height * 0.3f;
    auto& textRect = kit::AddFill(area, "CoinText");
    textRect.SetOffsets({textLeft, 0.0f}, {-textRight, 0.0f});
    auto& text = textRect.GetSceneObject().AddComponent<engine::TextLabel>();
    text.SetText("0");
    text.SetFontSize(height * FontShare);
    text.SetBold(true);
    text.SetColor(style::TextWhite);
    text.SetAlignment(engine::Alignment::MiddleCenter);
    text.SetOutlineColor(style::Ink);
    text.SetOutlineWidth(height * FontShare * style::OutlineShare);
    text.SetRaycastTarget(false);

    return area.AddComponent<StoredCoinArea>(iconRect, &text);
}

}  // namespace game
