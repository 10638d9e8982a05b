// "CoinSpawner": a coin spawner that throws "Coin"s and "CoinEffectFragment"s, with a fountain of
// gold sparks 0.8 units above its origin that plays while a chest bursts.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

const engine::ObjectTemplate& CoinSpawnerTemplate();

}  // namespace game
