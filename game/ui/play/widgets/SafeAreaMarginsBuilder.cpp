#include "game/ui/play/widgets/SafeAreaMarginsBuilder.h"

#include "game/device/SafeAreaPadding.h"
#include "game/kit/InterfaceKit.h"

namespace game {

engine::RectTransform& AddSafeAreaMargins(engine::SceneObject& window) {
    engine::SceneObject& safeArea = kit::AddFill(window, "SafeArea").GetSceneObject();
    safeArea.AddComponent<SafeAreaPadding>();
    engine::RectTransform& margins = kit::AddFill(safeArea, "Margins");
    margins.SetOffsets({0.0f, SafeAreaBannerMargin}, {0.0f, -SafeAreaTopMargin});
    return margins;
}

}  // namespace game
