#include "game/ui/menus/SkinIconStage.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Runtime.h"

namespace game {

SkinIconStage::SkinIconStage(Fields fields) : _fields(std::move(fields)) {}

void SkinIconStage::Update() {
    if (!_firstFrameShown) {
        _firstFrameShown = true;
        return;
    }
    for (const engine::Ref<engine::Camera>& camera : _fields.cameras) {
        if (camera) {
            camera->SetEnabled(true);
        }
    }
    const bool filmed = std::all_of(_fields.icons.begin(), _fields.icons.end(),
                                    [](const auto& icon) { return icon->TimesDrawn() > 0; });
    if (filmed) {
        GetRuntime().Destroy(GetSceneObject());
    }
}

}  // namespace game
