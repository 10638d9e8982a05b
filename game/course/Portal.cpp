/*
 * Counts contacts per player object so that several colliders make one pass. The first contact
 * hides the item and invokes the listeners; the last one to leave removes the entry, which readies
 * the gate for the next pass.
 */
#include "game/course/Portal.h"

#include <algorithm>

#include "game/frame/TagName.h"

namespace game {

Portal::Portal(engine::Ref<engine::SceneObject> portalItem) : portalItem(std::move(portalItem)) {}

// The result points into _visitors and holds only until that vector is next changed.
Portal::Visitor* Portal::Find(const engine::SceneObject& player) {
    const auto found =
        std::ranges::find_if(_visitors, [&](const Visitor& visitor) { return visitor.player == &player; });
    return found == _visitors.end() ? nullptr : &*found;
}

void Portal::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& player = other.GetSceneObject();
    if (!player.CompareTag(TagName::PLAYER)) {
        return;
    }
    // A player destroyed inside the gate can leave an entry with an empty Ref behind.
    std::erase_if(_visitors, [](const Visitor& visitor) { return !visitor.player; });
    if (Visitor* visitor = Find(player)) {
        ++visitor->contacts;
        return;
    }
    _visitors.push_back({&player, 1});
    if (portalItem) {
        portalItem->SetActive(false);
    }
    _onEnter.Invoke();
}

void Portal::OnTriggerExit(engine::Collider& other) {
    Visitor* visitor = Find(other.GetSceneObject());
    // A player with two colliders goes 1, 2 on the way in and 1, 0 on the way out.
    if (visitor && --visitor->contacts <= 0) {
        std::erase_if(_visitors, [&](const Visitor& each) { return &each == visitor; });
    }
}

}  // namespace game
