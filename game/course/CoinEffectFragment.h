// Marks a decorative coin fragment that the coin spawner throws out for show: a small coin model
// on a rigid body that fades away. It has no behaviour of its own.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace game {

class CoinEffectFragment : public engine::Behaviour {
public:
    explicit CoinEffectFragment(engine::SceneObject& coinModel) : _coinModel(&coinModel) {}

    engine::SceneObject* CoinModel() const { return _coinModel.Get(); }

private:
    engine::Ref<engine::SceneObject> _coinModel;
};

}  // namespace game
