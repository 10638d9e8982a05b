// The item a choice door shows: one model drawn at random from the door's good or bad candidates.
// The candidates are the children of two holders; a model's scene-object name is the name players
// read above the door.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/frame/BinaryDoorType.h"

namespace game {

class GenericItem : public engine::Behaviour {
public:
    GenericItem(engine::Ref<engine::Transform> goodItems, engine::Ref<engine::Transform> badItems);

    // "Netflix" until an item is chosen.
    const std::string& ItemName() const { return _itemName; }
    void SetItemName(std::string name) { _itemName = std::move(name); }

    // Shows one candidate of the kind, each with the same chance, and takes its name. A kind without
    // candidates shows nothing and keeps the name.
    void SetRandomItem(BinaryDoorType type);

protected:
    void Awake() override;

private:
    void HideAll();

    engine::Ref<engine::Transform> _goodItems;
    engine::Ref<engine::Transform> _badItems;
    std::string _itemName = "Netflix";
};

}  // namespace game
