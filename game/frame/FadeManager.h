// The scene transition with its loading screen: a canvas group over the whole screen that turns
// opaque and blocks touches while a scene loads, and fades out once the level is in place. One
// instance lives for the whole process; a copy in a reloaded scene destroys itself.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "game/frame/SingletonBehaviour.h"

namespace game {

class FadeManager : public SingletonBehaviour<FadeManager> {
public:
    explicit FadeManager(engine::CanvasGroup* loadingBackground) : m_LoadingBackground(loadingBackground) {}

    // As the single-instance look-up, but when no FadeManager exists it logs "FadeManageris nothing".
    static FadeManager* Instance();

    // Covers the screen, then loads the scene in place of every loaded scene.
    void LoadScene(std::string scene);
    // Shows the loading screen fully, then fades it out over 0.5 s after 1 s; touches pass again
    // once the fade is over.
    void HideLoadingScreen();

    engine::CanvasGroup* LoadingBackground() const { return m_LoadingBackground.Get(); }

private:
    engine::Routine Transition(std::string scene);
    // A fade still running from an earlier call must not uncover the screen of a later one.
    void StopFading();

    engine::Ref<engine::CanvasGroup> m_LoadingBackground;
};

}  // namespace game
