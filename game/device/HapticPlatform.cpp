/*
 * Keeps the haptic platform in one process-wide variable, Ios until it is set, and looks up the
 * vibration switch afresh on each call.
 */
#include "game/device/HapticPlatform.h"

#include "game/frame/SaveData.h"
#include "game/frame/SaveDataManager.h"

namespace game {
namespace {

HapticPlatform currentPlatform = HapticPlatform::Ios;

}  // namespace

HapticPlatform CurrentHapticPlatform() {
    return currentPlatform;
}

void SetHapticPlatform(HapticPlatform platform) {
    currentPlatform = platform;
}

bool IsHapticEnabled() {
    if (SaveDataManager* manager = SaveDataManager::Instance()) {
        return manager->Data().HapticEnabled;
    }
    // A default-constructed record supplies the fallback, so the default is stated in one place.
    return SaveData{}.HapticEnabled;
}

}  // namespace game
