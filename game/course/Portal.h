// A plain trigger gate: when the player passes, the item inside it disappears and the gate's
// action list runs. It stays open, so a player who comes through again sets it off again.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ListenerList.h"

namespace game {

class Portal : public engine::Behaviour {
public:
    explicit Portal(engine::Ref<engine::SceneObject> portalItem);

    engine::SceneObject* PortalItem() const { return portalItem.Get(); }
    // Invoked each time the player comes through.
    engine::ListenerList<>& OnEnter() { return _onEnter; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // A player object with several colliders touches the gate with each of them; a pass is when the
    // first of them comes in.
    struct Visitor {
        engine::Ref<engine::SceneObject> player;
        int contacts = 0;
    };

    Visitor* Find(const engine::SceneObject& player);

    engine::Ref<engine::SceneObject> portalItem;
    engine::ListenerList<> _onEnter;
    std::vector<Visitor> _visitors;
};

}  // namespace game
