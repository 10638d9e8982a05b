#include "engine/tween/TweenManager.h"

namespace engine {

void TweenManager::Update(float /*deltaTime*/) {}

}  // namespace engine
