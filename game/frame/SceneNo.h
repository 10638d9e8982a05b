// The scenes by position in the build's scene list; level stage n sits at n + 4.
#pragma once

#include <cstdint>

namespace game {

// Gives scenes fixed integer positions, which RegisterGameScenes hands to the scene manager beside
// the SceneName strings. Only that pairing ties the two lists together, so a change here has to be
// matched there.
struct SceneNo {
    static constexpr int32_t LAUNCH = 0;
    static constexpr int32_t MAIN = 1;
    static constexpr int32_t DEBUG_MENU = 2;
    static constexpr int32_t SELECT_LANGUAGE = 3;
    static constexpr int32_t SELECT_LEVEL = 4;
    // Stage 1 sits at 1 + 4 = 5 and stage 20 at 20 + 4 = 24; a scene inserted before this line
    // would shift the offset for all twenty.
    static constexpr int32_t V3_STAGE1 = 5;
    static constexpr int32_t V3_STAGE2 = 6;
    static constexpr int32_t V3_STAGE3 = 7;
    static constexpr int32_t V3_STAGE4 = 8;
    static constexpr int32_t V3_STAGE5 = 9;
    static constexpr int32_t V3_STAGE6 = 10;
    static constexpr int32_t V3_STAGE7 = 11;
    static constexpr int32_t V3_STAGE8 = 12;
    static constexpr int32_t V3_STAGE9 = 13;
    static constexpr int32_t V3_STAGE10 = 14;
    static constexpr int32_t V3_STAGE11 = 15;
    static constexpr int32_t V3_STAGE12 = 16;
    static constexpr int32_t V3_STAGE13 = 17;
    static constexpr int32_t V3_STAGE14 = 18;
    static constexpr int32_t V3_STAGE15 = 19;
    static constexpr int32_t V3_STAGE16 = 20;
    static constexpr int32_t V3_STAGE17 = 21;
    static constexpr int32_t V3_STAGE18 = 22;
    static constexpr int32_t V3_STAGE19 = 23;
    static constexpr int32_t V3_STAGE20 = 24;
};

}  // namespace game
