#include "engine/gfx/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Material.h"

namespace engine::gfx {
namespace {

int DefaultQueue(SurfaceMode mode) {
    switch (mode) {
        case SurfaceMode::Opaque:
            return Surface::OpaqueQueue;
        case SurfaceMode::Cutout:
            return Surface::CutoutQueue;
        case SurfaceMode::Fade:
        case SurfaceMode::Transparent:
            return Surface::TransparentQueue;
    }
    return Surface::OpaqueQueue;
}

bool SameDraw(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.surface.mode == b.surface.mode && a.surface.queue == b.surface.queue;
}

}  // namespace

Surface Surface::Of(const Material* material) {
    Surface surface;
    if (!material) {
        return surface;
    }
    surface.color = material->MainColor();
    const float mode = material->GetFloat("_Mode");
    // Rounding NaN or infinity gives no defined number, so both stay opaque; 1.6 rounds to 2,
    // Fade.
    if (std::isfinite(mode)) {
        const long number = std::lround(mode);
        if (number >= 0 && number <= 3) {
            surface.mode = static_cast<SurfaceMode>(number);
        }
    }
    const int queue = material->RenderQueue();
    // The mode must be settled by now, since it picks the default queue. The marker value is
    // tested before the clamp, which could otherwise change it.
    surface.queue = queue == Material::ShaderQueue ? DefaultQueue(surface.mode) : std::clamp(queue, 0, 5000);
    if (material->HasProperty("_Cutoff")) {
        surface.cutoff = material->GetFloat("_Cutoff");
    }
    return surface;
}

bool Surface::Visible() const {
    if (mode == SurfaceMode::Cutout) {
        return color.a >= cutoff;
    }
    return !Blends() || color.a > 0.0f;
}

void DrawQueue::Clear() {
    items_.clear();
    batches_.clear();
}

void DrawQueue::Add(const DrawItem& item) {
    items_.push_back(item);
}

void DrawQueue::Build() {
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.surface.queue != b.surface.queue) {
            return a.surface.queue < b.surface.queue;
        }
        if (a.surface.SortsByDistance()) {
            return a.depth > b.depth;
        }
        if (a.mesh != b.mesh) {
            return a.meshOrder != b.meshOrder ? a.meshOrder < b.meshOrder
                                              : std::less<const GpuMesh*>{}(a.mesh, b.mesh);
        }
        if (a.surface.mode != b.surface.mode) {
            return a.surface.mode < b.surface.mode;
        }
        // Near first inside a batch, so that the depth test spares the shading of what is hidden.
        return a.depth < b.depth;
    });
    batches_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        if (!batches_.empty() && SameDraw(items_[batches_.back().first], items_[i])) {
            ++batches_.back().count;
        } else {
            batches_.push_back({i, 1});
        }
    }
}

}  // namespace engine::gfx
