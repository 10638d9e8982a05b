// The engine's quality level: 0 (cheapest) to LevelCount - 1 (richest), and what each level asks of
// the renderer. The renderer reads the level in force every frame, so a change applies whole at once.
#pragma once

namespace engine {

// What one quality level lets the renderer spend.
struct QualityLevel {
    // The share of each particle effect's live particles that is drawn, spread evenly over them.
    float particleShare = 1.0f;
    // Ribbons behind moving things.
    bool trails = true;
    // The 3D picture is drawn at this share of the screen's size in each direction and then
    // stretched to it; the interface is drawn afterwards at the full size, so text stays sharp.
    float renderScale = 1.0f;
};

class QualitySettings {
public:
    static constexpr int LevelCount = 4;

    static int Level();
    // Brought into 0..LevelCount - 1.
    static void SetLevel(int level);

    // The contents of the level in force, and of any level (brought into range like SetLevel).
    static const QualityLevel& Current();
    static const QualityLevel& At(int level);
};

}  // namespace engine
