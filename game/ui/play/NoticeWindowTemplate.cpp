#include "game/ui/play/NoticeWindowTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/course/EnterDoorTextTemplate.h"
#include "game/device/SafeAreaPadding.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/MoveNavigationVerticalFlickBuilder.h"
#include "game/ui/play/NoticeWindowHandler.h"
#include "game/ui/play/PraiseTextTemplate.h"
#include "game/ui/play/SaveFailureBannerBuilder.h"

namespace game {
namespace {

// Inside the safe area, the same margins as the playing window's, so that the notices keep their
// places against its top bar.
constexpr float TopMargin = 90.0f;
constexpr float BannerMargin = 200.0f;

}  // namespace

const engine::ObjectTemplate& NoticeWindowTemplate() {
    static const engine::ObjectTemplate window("NoticeWindow", [](engine::SceneObject& root) {
        if (auto* group = root.GetComponent<engine::CanvasGroup>()) {
            group->SetBlocksRaycasts(false);
        }
        engine::SceneObject& safeArea = kit::AddFill(root, "SafeArea").GetSceneObject();
        safeArea.AddComponent<SafeAreaPadding>();
        engine::RectTransform& margins = kit::AddFill(safeArea, "Margins");
        margins.SetOffsets({0.0f, BannerMargin}, {0.0f, -TopMargin});
        AddSaveFailureBanner(margins.GetSceneObject());
        // Low in the middle, where the thumb rests.
        AddVerticalFlickHint(margins.GetSceneObject(),
                             {.anchor = {0.5f, 0.3f}, .size = engine::Vec2{220.0f}});
        root.AddComponent<NoticeWindowHandler>(PraiseTextTemplate(), EnterDoorTextTemplate());
    });
    return window;
}

}  // namespace game
