/*
 * Chooses a door's model by switching candidate scene objects on and off, and records the chosen
 * object's name. SetRandomItem has to come after Awake, whose HideAll would otherwise switch the
 * chosen model off again.
 */
#include "game/course/GenericItem.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace game {

GenericItem::GenericItem(engine::Ref<engine::Transform> goodItems, engine::Ref<engine::Transform> badItems)
    : _goodItems(std::move(goodItems)), _badItems(std::move(badItems)) {}

void GenericItem::Awake() {
    HideAll();
}

void GenericItem::HideAll() {
    for (const engine::Ref<engine::Transform>& holder : {_goodItems, _badItems}) {
        if (!holder) {
            continue;
        }
        for (engine::Transform* child : holder->Children()) {
            child->GetSceneObject().SetActive(false);
        }
    }
}

void GenericItem::SetRandomItem(BinaryDoorType type) {
    // A door set a second time must not show the first item beside the new one.
    HideAll();
    const engine::Ref<engine::Transform>& holder = type == BinaryDoorType::Good ? _goodItems : _badItems;
    // Leaving after HideAll means no model shows, and Range is not asked for an index into an
    // empty holder.
    if (!holder || holder->ChildCount() == 0) {
        return;
    }
    // The index must stay below ChildCount, so this relies on Range leaving out its upper bound: 3
    // candidates give 0, 1 or 2.
    const int index = GetRuntime().GetRandom().Range(0, holder->ChildCount());
    engine::SceneObject& item = holder->GetChild(index).GetSceneObject();
    item.SetActive(true);
    _itemName = item.Name();
}

}  // namespace game
