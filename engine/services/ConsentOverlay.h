// The consent settings of the local consent service, drawn as canvas UI above the game's windows
// while the service has them open: the player's present answer and the buttons to accept or to
// decline, each of which stores the answer and closes the settings, and a close button that leaves
// the answer as it is. It takes every touch while it is up and follows the service every frame,
// so whoever opens the settings never talks to it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/ConsentService.h"
#include "engine/ui/TextLabel.h"

namespace engine {

class Runtime;
class SceneObject;

class ConsentOverlay final : public Behaviour {
public:
    // Where the overlay stands among the caller's canvases and cameras.
    struct Placement {
        int sortOrder = 0;
        int layer = 0;
    };

    // The service must outlive the overlay's runtime.
    explicit ConsentOverlay(ConsentService& consent) : consent_(consent) {}

    // Builds the overlay's canvas and its parts in the runtime's keep-alive scene, where it lives
    // for the rest of the process.
    static ConsentOverlay& Create(Runtime& runtime, ConsentService& consent, const Placement& placement);

    // After the windows' own late updates, so a frame's request shows in that frame's picture.
    int ExecutionOrder() const override { return 900; }

protected:
    void LateUpdate() override;

private:
    void Build();
    void AddChoice(SceneObject& card, const std::string& name, const std::string& termKey, float x,
                   bool accept);
    // Texts follow the language whenever the settings open.
    void ApplyTerms();
    std::string AnswerText() const;

    ConsentService& consent_;
    Ref<SceneObject> settings_;
    Ref<TextLabel> answer_;
    std::vector<std::pair<Ref<TextLabel>, std::string>> terms_;
    bool wasOpen_ = false;
};

}  // namespace engine
