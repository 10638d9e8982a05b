#include "game/ui/menus/SkinCellTemplate.h"

#include "engine/ui/RectTransform.h"
#include "game/frame/LayerNo.h"
#include "game/kit/InterfaceKit.h"
#include "game/kit/InterfaceStyle.h"
#include "game/ui/menus/SkinCell.h"

namespace game {
namespace {

constexpr float FrameWidth = 10.0f;
constexpr float PictureMargin = 18.0f;
constexpr float CornerRadius = 28.0f;
constexpr engine::Color CellColor = engine::Color::FromBytes(40, 38, 66, 235);

void BuildSkinCell(engine::SceneObject& root) {
    root.SetLayer(LayerNo::UI);
    root.AddComponent<engine::RectTransform>();

    engine::RectTransform& frame = kit::AddFill(root, "SelectedBorder", -FrameWidth);
    auto& border = frame.GetSceneObject().AddComponent<engine::Image>();
    border.SetColor(style::Gold);
    border.SetCornerRadius(CornerRadius + FrameWidth);
    border.SetRaycastTarget(false);

    engine::RectTransform& face = kit::AddFill(root, "Button");
    auto& background = face.GetSceneObject().AddComponent<engine::Image>();
    background.SetColor(CellColor);
    background.SetCornerRadius(CornerRadius);
    auto& button = face.GetSceneObject().AddComponent<engine::Button>();
    button.SetTargetGraphic(&background);

    engine::RectTransform& pictureRect =
        kit::AddFill(face.GetSceneObject(), "CellDetailImage", PictureMargin);
    auto& picture = pictureRect.GetSceneObject().AddComponent<engine::Image>();
    picture.SetCornerRadius(CornerRadius - PictureMargin * 0.5f);
    picture.SetRaycastTarget(false);

    root.AddComponent<SkinCell>(
            SkinCell::Fields{.cellDetailImage = &picture, .selectedBorder = &border, .button = &button})
        .SetSelected(false);
}

}  // namespace

const engine::ObjectTemplate& SkinCellTemplate() {
    static const engine::ObjectTemplate cell{"SkinCell", BuildSkinCell};
    return cell;
}

}  // namespace game
