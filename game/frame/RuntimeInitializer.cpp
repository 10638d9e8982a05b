/*
 * Passes one fixed frame rate to the application object.
 */
#include "game/frame/RuntimeInitializer.h"

#include "game/frame/Application.h"

namespace game {

void RuntimeInitializer::OnBeforeSplashScreen() {
    Application::SetTargetFrameRate(60);
}

}  // namespace game
