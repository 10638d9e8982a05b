// The stage that films every skin once for its shop picture: one small camera per skin, each
// drawing into the render texture registered as that skin's sprite. The cameras wait out the first
// frame, which shows no skin picture and which the player waits for; they film in the second.
// Once every texture has been drawn the stage destroys itself; the pictures stay with the sprite
// registry, which holds the textures, so they outlive every reload of "Main" at no further cost.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace game {

class SkinIconStage : public engine::Behaviour {
public:
    struct Fields {
        std::vector<std::shared_ptr<engine::RenderTexture>> icons;
        // Built switched off.
        std::vector<engine::Ref<engine::Camera>> cameras;
    };

    explicit SkinIconStage(Fields fields);

protected:
    void Update() override;

private:
    Fields _fields;
    bool _firstFrameShown = false;
};

}  // namespace game
