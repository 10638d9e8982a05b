// The short flash shown where a plate snaps onto the bar: it swells while its colour fades out,
// then removes its object.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Behaviour.h"

namespace game {

class PlateFitEffect : public engine::Behaviour {
public:
    static constexpr float GrowSeconds = 0.7f;
    static constexpr float FadeSeconds = 0.5f;

    explicit PlateFitEffect(engine::MeshRenderer& mesh) : _mesh(&mesh) {}

    void Play();

private:
    engine::Ref<engine::MeshRenderer> _mesh;
};

}  // namespace game
