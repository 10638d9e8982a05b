// Whether this is a development build (IRONSTACK_DEVELOPMENT): its debug tooling is there from the
// start, where a release build keeps it out of the player's reach. Tests switch it to check both
// kinds of build in one binary.
#pragma once

namespace game {

class DevelopmentBuild {
public:
    DevelopmentBuild() = delete;

    static bool IsOn() { return _isOn; }
    static void SetOn(bool isOn) { _isOn = isOn; }

private:
#ifdef IRONSTACK_DEVELOPMENT
    static inline bool _isOn = true;
#else
    static inline bool _isOn = false;
#endif
};

}  // namespace game
