// Draws the loaded scenes through their cameras with OpenGL: the sky gradient, every live mesh and
// skinned-mesh renderer (blend shapes baked), particles and trails, lit by one directional light and
// fogged by the render settings. Needs the GL context it was made in to be current.
//
// Batching: objects that share a mesh and a render mode are one instanced draw (their colours and
// placements travel per instance), and all particles and all trails are one draw each. Meshes are
// uploaded the first time they are drawn and treated as fixed after that (a changed vertex or index
// count is noticed and uploaded again); their GPU copies go once the last owner lets go. A skinned
// mesh is baked once per set of blend-shape weights and drawn like any mesh: renderers of one mesh
// with equal weights share the bake, and it is baked again only when the weights change. A bake
// that no renderer drew in the last frame goes, its buffers kept for the next bake.
//
// Level of detail: a renderer that carries distant meshes is drawn with the one its distance from
// each camera calls for (see engine::DistantMeshes), culled by the bounds of its own mesh.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/gfx/DrawQueue.h"
#include "engine/gfx/EffectGeometry.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/render/Mesh.h"

namespace engine {
class Camera;
class MeshRenderer;
class ParticleEffect;
class RenderSettings;
class RenderTexture;
class Runtime;
class SkinnedMeshRenderer;
class Trail;
}  // namespace engine

namespace engine::gfx {

class Framebuffer;
class GpuMesh;
class ShaderProgram;

// What the last Render drew, over all its cameras.
struct FrameStats {
    int cameras = 0;
    int drawCalls = 0;
    // Renderers drawn, and those left out because they lay outside a camera's view.
    int objects = 0;
    int culled = 0;
    int triangles = 0;
    // Particles drawn, after the quality level's thinning.
    int particles = 0;
    // Skinned meshes baked afresh: a new mesh or a change of its blend-shape weights.
    int bakes = 0;
};

// The view a camera drew with, for drawing more into the same picture (world-space canvases).
struct CameraView {
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    RenderTarget target{};
};

class SceneRenderer {
public:
    // Null with the reason in `error` when the shaders do not build.
    static std::unique_ptr<SceneRenderer> Create(std::string& error);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Every live camera of the runtime by depth: first those with a target texture, each into its
    // texture, then the others into `target`. Without any camera the target is cleared to black.
    // Below full render scale (QualitySettings) the screen cameras draw into a smaller picture that
    // is then stretched over `target`, colour and depth, so later drawing still meets the scene.
    void Render(const Runtime& runtime, const RenderSettings& settings, const RenderTarget& target);
    // One camera into `target`, whatever its target texture says.
    CameraView RenderCamera(const Runtime& runtime, const RenderSettings& settings, const Camera& camera,
                            const RenderTarget& target);

    const FrameStats& Stats() const { return stats_; }
    // The GL texture a render texture was drawn into; 0 before it has been drawn or once it is gone.
    uint32_t TextureOf(uint32_t renderTextureId) const;

private:
    struct MeshEntry;
    struct BakeEntry;
    struct TextureEntry;
    struct Baked;
    struct Scene;

    SceneRenderer();
    void Collect(const Runtime& runtime);
    void Prune();
    const GpuMesh* MeshFor(const std::shared_ptr<Mesh>& mesh);
    // `mesh` with the renderer's weights: its own mesh or one of its distant meshes. Null when the
    // baked mesh cannot be drawn (warned once per bake).
    const GpuMesh* BakedMeshFor(const SkinnedMeshRenderer& skinned, const std::shared_ptr<Mesh>& mesh);
    // Lets go of the bakes that the last frame did not draw.
    void SweepBakes();
    Framebuffer& FramebufferFor(const std::shared_ptr<RenderTexture>& texture);
    CameraView DrawCamera(const Runtime& runtime, const RenderSettings& settings, const Camera& camera,
                          const RenderTarget& target);
    void DrawSky(const RenderSettings& settings, const Camera& camera, float aspect);
    void DrawEffects(const std::vector<EffectVertex>& vertices);
    RenderTarget ScaledScreen(const RenderTarget& target, float scale);
    void StretchScaledScreen(const RenderTarget& target);

    std::unique_ptr<ShaderProgram> lit_;
    std::unique_ptr<ShaderProgram> unlit_;
    std::unique_ptr<ShaderProgram> sky_;
    uint32_t instanceBuffer_ = 0;
    uint32_t emptyArray_ = 0;
    uint32_t effectArray_ = 0;
    uint32_t effectBuffer_ = 0;

    std::unordered_map<const Mesh*, std::unique_ptr<MeshEntry>> meshes_;
    // By source mesh, one entry per set of weights in use.
    std::unordered_map<const Mesh*, std::vector<std::unique_ptr<BakeEntry>>> bakes_;
    std::vector<std::unique_ptr<GpuMesh>> spareBakes_;
    Mesh bakeScratch_;
    uint64_t collections_ = 0;
    std::unordered_map<uint32_t, std::unique_ptr<TextureEntry>> textures_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Framebuffer> scaledScreen_;
    DrawQueue queue_;
    FrameStats stats_;
};

}  // namespace engine::gfx
