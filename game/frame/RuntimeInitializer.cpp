#include "game/frame/RuntimeInitializer.h"

#include "engine/platform/Localization.h"
#include "game/frame/Application.h"

namespace game {

void RuntimeInitializer::OnBeforeSplashScreen() {
    Application::SetTargetFrameRate(60);
    engine::Localization::UseLanguage(engine::Localization::DeviceLanguage());
}

}  // namespace game
