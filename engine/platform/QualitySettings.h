// The engine's quality level: 0 (cheapest) to LevelCount - 1 (richest). What each level turns on
// or off is the renderer's business; it reads the level in force every frame and applies a change
// whole at once.
#pragma once

namespace engine {

class QualitySettings {
public:
    static constexpr int LevelCount = 4;

    static int Level();
    // Brought into 0..LevelCount - 1.
    static void SetLevel(int level);
};

}  // namespace engine
