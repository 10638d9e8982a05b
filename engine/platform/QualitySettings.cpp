#include "engine/platform/QualitySettings.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// From the phone that must hold its frame rate to the one with power to spare: fewer particles,
// no trails and a softer picture on the two lowest levels.
constexpr std::array<QualityLevel, QualitySettings::LevelCount> Levels{{
    {.particleShare = 0.25f, .trails = false, .renderScale = 0.5f},
    {.particleShare = 0.5f, .trails = false, .renderScale = 0.75f},
    {.particleShare = 0.75f, .trails = true, .renderScale = 1.0f},
    {.particleShare = 1.0f, .trails = true, .renderScale = 1.0f},
}};

int currentLevel = QualitySettings::LevelCount - 1;

}  // namespace

int QualitySettings::Level() {
    return currentLevel;
}

void QualitySettings::SetLevel(int level) {
    // With LevelCount 4, 9 becomes 3 and -2 becomes 0.
    currentLevel = std::clamp(level, 0, LevelCount - 1);
}

const QualityLevel& QualitySettings::Current() {
    return Levels[static_cast<size_t>(currentLevel)];
}

const QualityLevel& QualitySettings::At(int level) {
    return Levels[static_cast<size_t>(std::clamp(level, 0, LevelCount - 1))];
}

}  // namespace engine
