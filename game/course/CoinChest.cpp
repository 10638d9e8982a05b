/*
 * Opens the chest on the first player contact: swings the lid and hands the coins and fragments to
 * the spawner, either of which may be absent.
 */
#include "game/course/CoinChest.h"

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "game/course/CoinSpawner.h"
#include "game/frame/LayerNo.h"

namespace game {

CoinChest::CoinChest(Fields fields)
    : _spawner(std::move(fields.spawner)),
      _lid(std::move(fields.lid)),
      _spawnCount(fields.spawnCount),
      _fragmentCount(fields.fragmentCount) {}

void CoinChest::OnTriggerEnter(engine::Collider& other) {
    if (_isOpen || other.GetSceneObject().Layer() != LayerNo::PLAYER) {
        return;
    }
    _isOpen = true;
    if (_lid) {
        GetRuntime()
            .Tweens()
            .LocalRotate(*_lid, {LidOpenDegrees, 0.0f, 0.0f}, LidOpenSeconds)
            .SetEase(engine::Ease::OutBack);
    }
    if (_spawner) {
        _spawner->SpawnChest(_spawnCount);
        // SpawnRadial starts the spawner's five-second removal at once, so the coin burst has to
        // fit in it: 10 coins 0.05 seconds apart take about half a second.
        if (_fragmentCount > 0) {
            _spawner->SpawnRadial(_fragmentCount);
        }
    }
}

}  // namespace game
