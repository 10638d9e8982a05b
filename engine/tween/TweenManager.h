// Owns every running tween and advances them once per frame (frame step 5).
#pragma once

namespace engine {

class TweenManager {
public:
    void Update(float deltaTime);
};

}  // namespace engine
