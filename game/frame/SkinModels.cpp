#include "game/frame/SkinModels.h"

#include "engine/scene/SceneObject.h"

namespace game {

bool ShowSkinModel(const engine::Transform& models, SkinRarity rarity, int32_t index) {
    const int wantedRarity = static_cast<int>(rarity);
    bool shown = false;
    for (int r = 0; r < models.ChildCount(); ++r) {
        const engine::Transform& group = models.GetChild(r);
        for (int i = 0; i < group.ChildCount(); ++i) {
            const bool wanted = r == wantedRarity && i == index;
            group.GetChild(i).GetSceneObject().SetActive(wanted);
            shown = shown || wanted;
        }
    }
    return shown;
}

bool ShowSkinModelOrFirst(const engine::Transform& models, SkinRarity rarity, int32_t index) {
    if (ShowSkinModel(models, rarity, index)) {
        return true;
    }
    ShowSkinModel(models, SkinRarity::Common, 0);
    return false;
}

}  // namespace game
