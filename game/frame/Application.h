// Settings of the running application that the platform loop reads. The target frame rate paces
// the loop; a headless run takes one frame of exactly 1 / rate seconds per step.
#pragma once

namespace game {

class Application {
public:
    // The platform's own pace when not set.
    static constexpr int DefaultFrameRate = -1;

    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    static inline int _targetFrameRate = DefaultFrameRate;
};

}  // namespace game
