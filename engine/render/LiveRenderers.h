// What a runtime has to draw: its live renderers of every kind, kept up to date as they go live and
// stop, so that drawing a frame never walks the scenes looking for them.
#pragma once

#include "engine/scene/LiveList.h"

namespace engine {

class MeshRenderer;
class SkinnedMeshRenderer;
class ParticleEffect;
class Trail;

struct LiveRenderers {
    LiveList<MeshRenderer> meshes;
    LiveList<SkinnedMeshRenderer> skinned;
    LiveList<ParticleEffect> effects;
    LiveList<Trail> trails;
};

}  // namespace engine
