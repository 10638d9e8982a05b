/*
 * Runs the two halves of a scene change on one canvas group: LoadScene starts a routine that
 * covers the screen and then loads, and HideLoadingScreen uncovers it later. Both stop a running
 * fade before they set the alpha.
 */
#include "game/frame/FadeManager.h"

#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenManager.h"

namespace game {

FadeManager* FadeManager::Instance() {
    FadeManager* instance = SingletonBehaviour<FadeManager>::Instance();
    if (!instance) {
        engine::Log::Error("FadeManageris nothing");
    }
    return instance;
}

void FadeManager::LoadScene(std::string scene) {
    StartRoutine(Transition(std::move(scene)));
}

engine::Routine FadeManager::Transition(std::string scene) {
    if (engine::CanvasGroup* background = m_LoadingBackground.Get()) {
        StopFading();
        background->SetAlpha(1.0f);
        background->SetBlocksRaycasts(true);
    }
    // Requested only after the cover is opaque; with no background the scene still loads, just
    // uncovered.
    GetRuntime().Scenes().LoadScene(scene, engine::LoadSceneMode::Single);
    co_await engine::WaitForNextFrame{};
}

void FadeManager::HideLoadingScreen() {
    engine::CanvasGroup* background = m_LoadingBackground.Get();
    if (!background) {
        return;
    }
    StopFading();
    background->SetAlpha(1.0f);
    GetRuntime()
        .Tweens()
        .Fade(*background, 0.0f, 0.5f)
        .SetDelay(1.0f)
        .OnComplete([group = engine::Ref<engine::CanvasGroup>(background)] {
            // This runs about 1.5 s after the call, 1 s of delay plus 0.5 s of fade, so the group
            // is checked again in case it has gone.
            if (group) {
                group->SetBlocksRaycasts(false);
            }
        });
}

void FadeManager::StopFading() {
    if (engine::CanvasGroup* background = m_LoadingBackground.Get()) {
        GetRuntime().Tweens().KillTweensOf(background);
    }
}

}  // namespace game
