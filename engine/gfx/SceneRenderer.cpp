#include "engine/gfx/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/Framebuffer.h"
#include "engine/gfx/GpuMesh.h"
#include "engine/gfx/SceneShaders.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LiveRenderers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Runtime.h"

namespace engine::gfx {
namespace {

// Sixteen floats of model, nine of normal matrix and four of colour. Padding between them would
// break this count.
static_assert(sizeof(InstanceData) == 29 * sizeof(float), "the instance layout is tightly packed");

// Bakes that went out of use are kept for reuse up to this many, so that a body whose muscle
// shape moves every frame re-bakes into the same buffers instead of making new ones.
constexpr size_t SpareBakeLimit = 32;

using Frustum = std::array<Vec4, 6>;

// The six planes of a view-projection, pointing inwards (Gribb and Hartmann).
Frustum PlanesOf(const Mat4& viewProjection) {
    // glm stores columns, so the transpose makes rows[i] the matrix's row i. The clip rule -w <= x
    // then reads as row 3 plus row 0 being at least zero, and the other five planes follow the
    // same way.
    const Mat4 rows = glm::transpose(viewProjection);
    Frustum planes{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                   rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& plane : planes) {
        // With a normal of unit length, the plane equation gives a distance in world units that
        // can be compared with a radius.
        plane /= glm::length(Vec3{plane});
    }
    return planes;
}

// A sphere is outside once it lies wholly behind one plane: at distance -3 a radius of 2 is out,
// at -1 it stays. Near the frustum's corners a sphere may be kept although it cannot be seen,
// which costs a draw but loses nothing.
bool SphereOutside(const Frustum& planes, const Vec3& centre, float radius) {
    return std::any_of(planes.begin(), planes.end(),
                       [&](const Vec4& plane) { return glm::dot(Vec3{plane}, centre) + plane.w < -radius; });
}

// The lengths of the first three columns are the scales along the axes. Taking the largest keeps
// the bounding sphere large enough: scales 1, 2 and 3 turn a radius of 2 into 6.
float LargestScale(const Mat4& model) {
    return std::max({glm::length(Vec3{model[0]}), glm::length(Vec3{model[1]}), glm::length(Vec3{model[2]})});
}

Mat3 NormalMatrix(const Mat4& model) {
    const Mat3 linear{model};
    const float determinant = glm::determinant(linear);
    // A model flattened along an axis has no inverse, and dividing by its determinant would give
    // infinities, so its own matrix is used instead.
    if (std::abs(determinant) < 1e-12f) {
        return linear;
    }
    return glm::transpose(glm::inverse(linear));
}

// Sets blending, depth writes and the uPremultiply uniform together. GL keeps this state between
// draws, so it has to be called again before a draw that may need another mode.
void ApplyBlend(SurfaceMode mode, ShaderProgram& program) {
    switch (mode) {
        case SurfaceMode::Opaque:
        case SurfaceMode::Cutout:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            program.Set("uPremultiply", 0);
            return;
        case SurfaceMode::Fade:
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 *
            // 0.5 = 0.75, where the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are still tested against depth but do not write it, so they cannot
            // hide what is drawn behind them later.
            glDepthMask(GL_FALSE);
            program.Set("uPremultiply", 0);
            return;
        case SurfaceMode::Transparent:
            glEnable(GL_BLEND);
            // The source colour enters unscaled, unlike in Fade, so alpha has to be multiplied in
            // before blending wherever it should apply.
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            program.Set("uPremultiply", 1);
            return;
    }
}

void SetFog(ShaderProgram& program, const RenderSettings& settings) {
    // Zero stands for no fog. Uniforms belong to a program, so the lit and unlit programs each
    // need this call.
    int mode = 0;
    if (settings.Fog()) {
        switch (settings.GetFogMode()) {
            case FogMode::Linear:
                mode = 1;
                break;
            case FogMode::Exponential:
                mode = 2;
                break;
            case FogMode::ExponentialSquared:
                mode = 3;
                break;
        }
    }
    program.Set("uFogMode", mode);
    program.Set("uFogParams", Vec3{settings.FogStart(), settings.FogEnd(), settings.FogDensity()});
    const Color& fog = settings.FogColor();
    program.Set("uFogColor", Vec3{fog.r, fog.g, fog.b});
}

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// Writes into the bound vertex array and captures the bound array buffer, so both must be bound
// beforehand.
void AttachVertexLayout(uint32_t location, int size, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<void*>(offset));
}

// Replaces a stream buffer's contents, letting the driver hand out fresh storage rather than wait
// for draws still reading the old.
template <class T>
void Stream(uint32_t buffer, const std::vector<T>& data) {
    // The buffer keeps its name, so vertex arrays that point at it stay valid. It is left bound on
    // return.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(),
                 GL_STREAM_DRAW);
}

}  // namespace

// A mesh's GPU copy, stored under the mesh's address. The weak pointer shows when that address has
// passed to another mesh, and the counts show when the mesh has changed size since the upload.
struct SceneRenderer::MeshEntry {
    std::weak_ptr<Mesh> source;
    GpuMesh gpu;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    // A refused mesh keeps its entry with false here, so that it is not uploaded and warned about
    // again while it stays the same.
    bool usable = false;
};

// The framebuffer behind a render texture, stored under the texture's id. It holds the texture
// weakly, so the cache does not keep it alive.
struct SceneRenderer::TextureEntry {
    std::weak_ptr<RenderTexture> source;
    std::unique_ptr<Framebuffer> framebuffer;
};

// One mesh with one set of blend-shape weights, baked and uploaded; every skinned renderer of that
// mesh with those weights draws it, so still crowds share one bake and one instanced draw.
struct SceneRenderer::BakeEntry {
    std::weak_ptr<Mesh> source;
    std::vector<float> weights;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    size_t shapeCount = 0;
    std::unique_ptr<GpuMesh> gpu;
    bool usable = false;
    uint64_t lastUsed = 0;
};

struct SceneRenderer::Baked {
    const SkinnedMeshRenderer* renderer = nullptr;
    int layer = 0;
    Surface surface;
    Mat4 model{1.0f};
    const GpuMesh* mesh = nullptr;
};

struct SceneRenderer::Scene {
    std::vector<const MeshRenderer*> meshes;
    std::vector<Baked> skinned;
    std::vector<const ParticleEffect*> effects;
    std::vector<const Trail*> trails;
    double time = 0.0;

    std::vector<InstanceData> instances;
    std::vector<EffectVertex> effectVertices;
    std::vector<const ParticleEffect*> seenEffects;
    std::vector<const Trail*> seenTrails;
};

SceneRenderer::SceneRenderer() : scene_(std::make_unique<Scene>()) {}

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& error) {
    std::unique_ptr<SceneRenderer> renderer(new SceneRenderer());
    renderer->lit_ = ShaderProgram::Build("lit", shaders::LitVertex(), shaders::LitFragment(), error);
    if (renderer->lit_) {
        renderer->unlit_ =
            ShaderProgram::Build("unlit", shaders::UnlitVertex(), shaders::UnlitFragment(), error);
    }
    if (renderer->unlit_) {
        renderer->sky_ = ShaderProgram::Build("sky", shaders::SkyVertex(), shaders::SkyFragment(), error);
    }
    if (!renderer->sky_) {
        return nullptr;
    }

    glGenBuffers(1, &renderer->instanceBuffer_);
    glGenVertexArrays(1, &renderer->emptyArray_);

    glGenVertexArrays(1, &renderer->effectArray_);
    glGenBuffers(1, &renderer->effectBuffer_);
    glBindVertexArray(renderer->effectArray_);
    glBindBuffer(GL_ARRAY_BUFFER, renderer->effectBuffer_);
    AttachVertexLayout(0, 3, sizeof(EffectVertex), offsetof(EffectVertex, position));
    AttachVertexLayout(1, 4, sizeof(EffectVertex), offsetof(EffectVertex, color));
    AttachVertexLayout(2, 2, sizeof(EffectVertex), offsetof(EffectVertex, corner));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return renderer;
}

SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &emptyArray_);
    glDeleteVertexArrays(1, &effectArray_);
    glDeleteBuffers(1, &effectBuffer_);
}

// Gives 0 until a camera has drawn into the texture, since only then does FramebufferFor make an
// entry, and again once the texture has gone.
uint32_t SceneRenderer::TextureOf(uint32_t renderTextureId) const {
    const auto it = textures_.find(renderTextureId);
    if (it == textures_.end() || it->second->source.expired()) {
        return 0;
    }
    return it->second->framebuffer->ColorTexture();
}

void SceneRenderer::Prune() {
    // Erasing an entry runs the GpuMesh destructor, which deletes GL objects and so needs the
    // context.
    std::erase_if(meshes_, [](const auto& entry) { return entry.second->source.expired(); });
    std::erase_if(textures_, [](const auto& entry) { return entry.second->source.expired(); });
}

const GpuMesh* SceneRenderer::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    std::unique_ptr<MeshEntry>& entry = meshes_[mesh.get()];
    // Comparing the locked pointer, not just the address, catches a new mesh placed where a dead
    // one was. Expired entries lock to null and so count as stale too.
    const bool fresh = !entry || entry->source.lock() != mesh ||
                       entry->vertexCount != mesh->positions.size() ||
                       entry->indexCount != mesh->indices.size();
    if (fresh) {
        if (!entry) {
            entry = std::make_unique<MeshEntry>();
        }
        entry->source = mesh;
        entry->vertexCount = mesh->positions.size();
        entry->indexCount = mesh->indices.size();
        std::string problem;
        // A stale entry keeps its GpuMesh, so the new data can reuse the buffers if they are large
        // enough.
        entry->usable = entry->gpu.Upload(*mesh, problem);
        if (!entry->usable) {
            Log::Warning("SceneRenderer: mesh '{}' is not drawn: {}", mesh->name, problem);
        }
    }
    return entry->usable ? &entry->gpu : nullptr;
}

const GpuMesh* SceneRenderer::BakedMeshFor(const SkinnedMeshRenderer& skinned,
                                           const std::shared_ptr<Mesh>& mesh) {
    const std::vector<float>& weights = skinned.BlendShapeWeights();
    std::vector<std::unique_ptr<BakeEntry>>& variants = bakes_[mesh.get()];
    const auto found = std::find_if(variants.begin(), variants.end(),
                                    [&](const auto& variant) { return variant->weights == weights; });
    BakeEntry* entry = found == variants.end() ? nullptr : found->get();
    const bool fresh =
        !entry || entry->source.lock() != mesh || entry->vertexCount != mesh->positions.size() ||
        entry->indexCount != mesh->indices.size() || entry->shapeCount != mesh->blendShapes.size();
    if (fresh) {
        if (!entry) {
            entry = variants.emplace_back(std::make_unique<BakeEntry>()).get();
            entry->weights = weights;
            if (spareBakes_.empty()) {
                entry->gpu = std::make_unique<GpuMesh>();
            } else {
                entry->gpu = std::move(spareBakes_.back());
                spareBakes_.pop_back();
            }
        }
        entry->source = mesh;
        entry->vertexCount = mesh->positions.size();
        entry->indexCount = mesh->indices.size();
        entry->shapeCount = mesh->blendShapes.size();
        ++stats_.bakes;
        skinned.BakeMesh(*mesh, bakeScratch_);
        std::string problem;
        entry->usable = entry->gpu->Upload(bakeScratch_, problem);
        if (!entry->usable) {
            Log::Warning("SceneRenderer: skinned mesh '{}' is not drawn: {}", mesh->name, problem);
        }
    }
    entry->lastUsed = collections_;
    return entry->usable ? entry->gpu.get() : nullptr;
}

void SceneRenderer::SweepBakes() {
    for (auto it = bakes_.begin(); it != bakes_.end();) {
        std::erase_if(it->second, [this](std::unique_ptr<BakeEntry>& variant) {
            if (variant->lastUsed == collections_) {
                return false;
            }
            if (spareBakes_.size() < SpareBakeLimit) {
                spareBakes_.push_back(std::move(variant->gpu));
            }
            return true;
        });
        it = it->second.empty() ? bakes_.erase(it) : std::next(it);
    }
}

// Makes the framebuffer on first use and returns the same one afterwards. One the driver turned
// down is returned as well, so the warning appears once rather than on each frame.
Framebuffer& SceneRenderer::FramebufferFor(const std::shared_ptr<RenderTexture>& texture) {
    std::unique_ptr<TextureEntry>& entry = textures_[texture->TextureId()];
    if (!entry) {
        entry = std::make_unique<TextureEntry>();
        entry->source = texture;
        entry->framebuffer =
            std::make_unique<Framebuffer>(texture->Width(), texture->Height(), texture->DepthBits());
        if (!entry->framebuffer->IsComplete()) {
            Log::Warning("SceneRenderer: the driver turned down a {} x {} render texture", texture->Width(),
                         texture->Height());
        }
    }
    return *entry->framebuffer;
}

void SceneRenderer::Collect(const Runtime& runtime) {
    Scene& scene = *scene_;
    scene.meshes.clear();
    scene.effects.clear();
    scene.trails.clear();
    scene.skinned.clear();
    scene.time = runtime.GetTime().time;
    // Before this frame's bakes: distant meshes are baked while the cameras draw, after collection.
    SweepBakes();
    ++collections_;
    const LiveRenderers& live = runtime.Renderers();
    for (const MeshRenderer* renderer : live.meshes.Members()) {
        if (renderer->GetMesh()) {
            scene.meshes.push_back(renderer);
        }
    }
    for (const SkinnedMeshRenderer* skinned : live.skinned.Members()) {
        const Surface surface = Surface::Of(skinned->SharedMaterial().get());
        if (!skinned->GetMesh() || !surface.Visible()) {
            continue;
        }
        if (const GpuMesh* mesh = BakedMeshFor(*skinned, skinned->GetMesh())) {
            scene.skinned.push_back({skinned, skinned->GetSceneObject().Layer(), surface,
                                     skinned->GetTransform().LocalToWorldMatrix(), mesh});
        }
    }
    for (const ParticleEffect* effect : live.effects.Members()) {
        if (effect->ParticleCount() > 0) {
            scene.effects.push_back(effect);
        }
    }
    scene.trails.assign(live.trails.Members().begin(), live.trails.Members().end());
}

void SceneRenderer::Render(const Runtime& runtime, const RenderSettings& settings,
                           const RenderTarget& target) {
    stats_ = {};
    Prune();
    Collect(runtime);
    const std::vector<Camera*> cameras = Camera::LiveCameras(runtime);
    for (const Camera* camera : cameras) {
        if (camera->TargetTexture()) {
            DrawCamera(runtime, settings, *camera, FramebufferFor(camera->TargetTexture()).Target());
            camera->TargetTexture()->CountDrawing();
        }
    }
    const float scale = QualitySettings::Current().renderScale;
    const RenderTarget screen = scale < 1.0f ? ScaledScreen(target, scale) : target;
    bool drewScreen = false;
    for (const Camera* camera : cameras) {
        if (!camera->TargetTexture()) {
            DrawCamera(runtime, settings, *camera, screen);
            drewScreen = true;
        }
    }
    if (drewScreen && screen.framebuffer != target.framebuffer) {
        StretchScaledScreen(target);
    }
    if (!drewScreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glViewport(0, 0, target.width, target.height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
}

RenderTarget SceneRenderer::ScaledScreen(const RenderTarget& target, float scale) {
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(target.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(target.height) * scale)));
    if (!scaledScreen_ || scaledScreen_->Width() != width || scaledScreen_->Height() != height) {
        scaledScreen_ = std::make_unique<Framebuffer>(width, height);
    }
    return scaledScreen_->IsComplete() ? scaledScreen_->Target() : target;
}

void SceneRenderer::StretchScaledScreen(const RenderTarget& target) {
    const RenderTarget scaled = scaledScreen_->Target();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scaled.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, scaled.width, scaled.height, 0, 0, target.width, target.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    // A window whose depth format differs from ours refuses the depth copy; it is then cleared
    // instead, so world-space canvases are drawn over the scene rather than against stale depth.
    glClear(GL_DEPTH_BUFFER_BIT);
    glBlitFramebuffer(0, 0, scaled.width, scaled.height, 0, 0, target.width, target.height,
                      GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    // A refused copy must not linger as the next caller's GL error.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
}

// Draws one camera by itself into `target`, even if the camera has a render texture of its own. It
// gathers the scene afresh, so it does not depend on an earlier Render, and the statistics then
// cover this camera alone.
CameraView SceneRenderer::RenderCamera(const Runtime& runtime, const RenderSettings& settings,
                                       const Camera& camera, const RenderTarget& target) {
    stats_ = {};
    Prune();
    Collect(runtime);
    return DrawCamera(runtime, settings, camera, target);
}

void SceneRenderer::DrawSky(const RenderSettings& settings, const Camera& camera, float aspect) {
    const RenderSettings::SkyGradient sky = settings.Sky();
    const Transform& transform = camera.GetTransform();
    // Half the view's height at distance one: a field of view of 90 degrees gives 1, and with an
    // aspect of 2 uSpread becomes (2, 1).
    const float spread = std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    // At the far plane, where the depth test keeps it behind everything drawn.
    glEnable(GL_DEPTH_TEST);
    // A cleared depth buffer holds the far value itself, so the comparison must let equal depths
    // pass or no sky would appear.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_->Use();
    sky_->Set("uRight", transform.Right());
    sky_->Set("uUp", transform.Up());
    sky_->Set("uForward", transform.Forward());
    sky_->Set("uSpread", Vec2{spread * aspect, spread});
    sky_->Set("uTop", Rgb(sky.top));
    sky_->Set("uHorizon", Rgb(sky.horizon));
    sky_->Set("uBottom", Rgb(sky.bottom));
    glBindVertexArray(emptyArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    // Depth writes and culling go back on, as the drawing that follows in DrawCamera expects
    // culling.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

CameraView SceneRenderer::DrawCamera(const Runtime& runtime, const RenderSettings& settings,
                                     const Camera& camera, const RenderTarget& target) {
    Scene& scene = *scene_;
    ++stats_.cameras;
    const float aspect = target.Aspect();
    const CameraView view{camera.ViewMatrix(), camera.ProjectionMatrix(aspect), target};
    const Mat4 viewProjection = view.projection * view.view;

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glDepthMask(GL_TRUE);
    // The sky goes in after the opaque world, behind it, so that only the pixels it shows are shaded.
    const bool sky = camera.ClearFlags() == CameraClear::Sky && settings.SkyMaterial();
    if (camera.ClearFlags() == CameraClear::SolidColor || (camera.ClearFlags() == CameraClear::Sky && !sky)) {
        const Color& background = camera.BackgroundColor();
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.ClearFlags() != CameraClear::Nothing) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // What this camera sees.
    const Frustum frustum = PlanesOf(viewProjection);
    const Vec3 eye = camera.GetTransform().Position();
    queue_.Clear();
    for (const MeshRenderer* renderer : scene.meshes) {
        if (!camera.Sees(renderer->GetSceneObject().Layer())) {
            continue;
        }
        const Surface surface = Surface::Of(renderer->SharedMaterial().get());
        if (!surface.Visible()) {
            continue;
        }
        const GpuMesh* mesh = MeshFor(renderer->GetMesh());
        if (!mesh) {
            continue;
        }
        const Mat4& model = renderer->GetTransform().LocalToWorldMatrix();
        const Vec3 centre{model * Vec4{mesh->BoundsCentre(), 1.0f}};
        if (SphereOutside(frustum, centre, mesh->BoundsRadius() * LargestScale(model))) {
            ++stats_.culled;
            continue;
        }
        const std::shared_ptr<Mesh>& shown = renderer->MeshAt(glm::distance(eye, centre));
        if (shown != renderer->GetMesh()) {
            // A distant mesh that cannot be drawn leaves the object drawn in full rather than not at all.
            if (const GpuMesh* coarser = MeshFor(shown)) {
                mesh = coarser;
            }
        }
        queue_.Add({mesh, model, surface, -(view.view * Vec4{centre, 1.0f}).z, mesh->VertexArray()});
    }
    for (const Baked& baked : scene.skinned) {
        if (!camera.Sees(baked.layer)) {
            continue;
        }
        const Vec3 centre{baked.model * Vec4{baked.mesh->BoundsCentre(), 1.0f}};
        if (SphereOutside(frustum, centre, baked.mesh->BoundsRadius() * LargestScale(baked.model))) {
            ++stats_.culled;
            continue;
        }
        const GpuMesh* mesh = baked.mesh;
        const std::shared_ptr<Mesh>& shown = baked.renderer->MeshAt(glm::distance(eye, centre));
        if (shown != baked.renderer->GetMesh()) {
            if (const GpuMesh* coarser = BakedMeshFor(*baked.renderer, shown)) {
                mesh = coarser;
            }
        }
        queue_.Add(
            {mesh, baked.model, baked.surface, -(view.view * Vec4{centre, 1.0f}).z, mesh->VertexArray()});
    }
    queue_.Build();

    // Every instance of the camera in one upload.
    scene.instances.clear();
    for (const DrawItem& item : queue_.Items()) {
        scene.instances.push_back({item.model, NormalMatrix(item.model), item.surface.color});
    }
    Stream(instanceBuffer_, scene.instances);

    const auto useLit = [&] {
        lit_->Use();
        lit_->Set("uViewProjection", viewProjection);
        lit_->Set("uView", view.view);
        const Light* light = Light::ForCamera(runtime, camera);
        lit_->Set("uLightDirection", light ? -light->Direction() : Vec3{0.0f, 1.0f, 0.0f});
        lit_->Set("uLightColor", light ? Rgb(light->GetColor()) * light->Intensity() : Vec3{0.0f});
        lit_->Set("uAmbient", Rgb(settings.AmbientLight()));
        SetFog(*lit_, settings);
    };
    useLit();
    glVertexAttrib4f(GpuMesh::ColorLocation, 1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view flips handedness (see Camera::ViewMatrix).
    glFrontFace(GL_CW);

    const auto drawBatch = [&](const DrawBatch& batch) {
        const DrawItem& first = queue_.Items()[batch.first];
        ApplyBlend(first.surface.mode, *lit_);
        glBindVertexArray(first.mesh->VertexArray());
        GpuMesh::AttachInstances(instanceBuffer_, batch.first * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, first.mesh->IndexCount(), GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.count));
        ++stats_.drawCalls;
        stats_.objects += static_cast<int>(batch.count);
        stats_.triangles += first.mesh->TriangleCount() * static_cast<int>(batch.count);
    };
    const std::vector<DrawBatch>& batches = queue_.Batches();
    const auto firstSorted = std::find_if(batches.begin(), batches.end(), [this](const DrawBatch& batch) {
        return queue_.Items()[batch.first].surface.SortsByDistance();
    });
    std::for_each(batches.begin(), firstSorted, drawBatch);
    if (sky) {
        DrawSky(settings, camera, aspect);
        useLit();
    }
    std::for_each(firstSorted, batches.end(), drawBatch);

    // Effects: the trails, then the particles, blended over everything, as far as the quality
    // level in force allows.
    const QualityLevel& quality = QualitySettings::Current();
    scene.seenTrails.clear();
    for (const Trail* trail : scene.trails) {
        if (quality.trails && camera.Sees(trail->GetSceneObject().Layer())) {
            scene.seenTrails.push_back(trail);
        }
    }
    scene.seenEffects.clear();
    for (const ParticleEffect* effect : scene.effects) {
        if (camera.Sees(effect->GetSceneObject().Layer())) {
            scene.seenEffects.push_back(effect);
        }
    }
    unlit_->Use();
    unlit_->Set("uViewProjection", viewProjection);
    unlit_->Set("uView", view.view);
    SetFog(*unlit_, settings);
    scene.effectVertices.clear();
    AppendTrails(scene.seenTrails, scene.time, camera.GetTransform().Position(), scene.effectVertices);
    DrawEffects(scene.effectVertices);
    scene.effectVertices.clear();
    stats_.particles +=
        AppendParticles(scene.seenEffects, view.view, scene.effectVertices, quality.particleShare);
    DrawEffects(scene.effectVertices);

    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
    return view;
}

// Draws a list of triangles, three vertices each, with whichever program is in use, so the unlit
// one has to be set up first. The depth test stays as DrawCamera left it, so solid objects still
// hide effects behind them.
void SceneRenderer::DrawEffects(const std::vector<EffectVertex>& vertices) {
    if (vertices.empty()) {
        return;
    }
    // With culling off, a triangle shows whichever way it is wound.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    Stream(effectBuffer_, vertices);
    glBindVertexArray(effectArray_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(vertices.size() / 3);
}

}  // namespace engine::gfx
