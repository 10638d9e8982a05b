/*
 * Keeps one process-wide quality level, starting at the top, and clamps each change into range.
 */
#include "engine/platform/QualitySettings.h"

#include <algorithm>

namespace engine {
namespace {

int currentLevel = QualitySettings::LevelCount - 1;

}  // namespace

int QualitySettings::Level() {
    return currentLevel;
}

void QualitySettings::SetLevel(int level) {
    // With LevelCount 4, 9 becomes 3 and -2 becomes 0.
    currentLevel = std::clamp(level, 0, LevelCount - 1);
}

}  // namespace engine
