/*
 * Sets the enemy layer's collisions against every layer; repeating the call gives the same result.
 */
#include "game/finale/EnemyLayer.h"

#include "engine/physics/LayerMask.h"
#include "game/frame/LayerNo.h"

namespace game {

void KeepEnemiesToThePlayer(engine::PhysicsWorld& physics) {
    for (int layer = 0; layer < engine::LayerCount; ++layer) {
        physics.SetLayerCollision(LayerNo::ENEMY, layer, layer == LayerNo::PLAYER);
    }
}

}  // namespace game
