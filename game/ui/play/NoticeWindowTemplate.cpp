#include "game/ui/play/NoticeWindowTemplate.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/course/EnterDoorTextTemplate.h"
#include "game/kit/InterfaceKit.h"
#include "game/ui/play/MoveNavigationVerticalFlickBuilder.h"
#include "game/ui/play/NoticeWindowHandler.h"
#include "game/ui/play/PraiseTextTemplate.h"
#include "game/ui/play/SaveFailureBannerBuilder.h"
#include "game/ui/play/widgets/SafeAreaMarginsBuilder.h"

namespace game {

const engine::ObjectTemplate& NoticeWindowTemplate() {
    static const engine::ObjectTemplate window("NoticeWindow", [](engine::SceneObject& root) {
        if (auto* group = root.GetComponent<engine::CanvasGroup>()) {
            group->SetBlocksRaycasts(false);
        }
        // The same margins as the playing window's, so that the notices keep their places against
        // its top bar.
        engine::SceneObject& parts = AddSafeAreaMargins(root).GetSceneObject();
        AddSaveFailureBanner(parts);
        // Low in the middle, where the thumb rests.
        AddVerticalFlickHint(parts, {.anchor = {0.5f, 0.3f}, .size = engine::Vec2{220.0f}});
        root.AddComponent<NoticeWindowHandler>(PraiseTextTemplate(), EnterDoorTextTemplate());
    });
    return window;
}

}  // namespace game
