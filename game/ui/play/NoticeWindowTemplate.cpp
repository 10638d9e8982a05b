#include "game/ui/play/NoticeWindowTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/course/EnterDoorTextTemplate.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/MoveNavigationVerticalFlickBuilder.h"
#include "game/ui/play/NoticeWindowHandler.h"
#include "game/ui/play/PraiseTextTemplate.h"
#include "game/ui/play/SaveFailureBannerBuilder.h"

namespace game {
namespace {

// Kept free for the notch and the banner strip.
constexpr float SafeTop = 90.0f;
constexpr float SafeBottom = 200.0f;

}  // namespace

const engine::ObjectTemplate& NoticeWindowTemplate() {
    static const engine::ObjectTemplate window("NoticeWindow", [](engine::SceneObject& root) {
        if (auto* group = root.GetComponent<engine::CanvasGroup>()) {
            group->SetBlocksRaycasts(false);
        }
        engine::RectTransform& safeArea = kit::AddFill(root, "SafeArea");
        safeArea.SetOffsets({0.0f, SafeBottom}, {0.0f, -SafeTop});
        AddSaveFailureBanner(safeArea.GetSceneObject());
        // Low in the middle, where the thumb rests.
        AddVerticalFlickHint(safeArea.GetSceneObject(),
                             {.anchor = {0.5f, 0.3f}, .size = engine::Vec2{220.0f}});
        root.AddComponent<NoticeWindowHandler>(PraiseTextTemplate(), EnterDoorTextTemplate());
    });
    return window;
}

}  // namespace game
