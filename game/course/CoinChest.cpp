#include "game/course/CoinChest.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/CoinSpawner.h"
#include "game/frame/LayerNo.h"

namespace game {

CoinChest::CoinChest(Fields fields) : _fields(std::move(fields)) {}

void CoinChest::OnTriggerEnter(engine::Collider& other) {
    if (_isOpen || other.GetSceneObject().Layer() != LayerNo::PLAYER) {
        return;
    }
    _isOpen = true;
    if (_fields.lid) {
        GetRuntime()
            .Tweens()
            .LocalRotate(*_fields.lid, {LidOpenDegrees, 0.0f, 0.0f}, LidOpenSeconds)
            .SetEase(engine::Ease::OutBack);
    }
    if (_fields.spawner) {
        _fields.spawner->SpawnChest(_fields.spawnCount);
        if (_fields.fragmentCount > 0) {
            _fields.spawner->SpawnRadial(_fields.fragmentCount);
        }
    }
}

}  // namespace game
