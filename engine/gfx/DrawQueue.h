// The order in which a camera draws meshes, and the batches that let one draw call cover many
// objects. Opaque surfaces (render queue 2500 and below) come first by queue, grouped by mesh and
// render mode so that every object of a group is one instanced draw whatever its colour. See-through
// surfaces follow by queue and then from far to near, so that each blends over what is behind it;
// neighbours in that order that share a mesh and a mode still share a draw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Material;
}

namespace engine::gfx {

class GpuMesh;

// The render modes a material picks with its "_Mode" float.
enum class SurfaceMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// How a material asks to be drawn.
struct Surface {
    static constexpr int OpaqueQueue = 2000;
    static constexpr int CutoutQueue = 2450;
    static constexpr int TransparentQueue = 3000;
    // Queues above this one draw after the opaque world, sorted far to near.
    static constexpr int LastOpaqueQueue = 2500;

    SurfaceMode mode = SurfaceMode::Opaque;
    int queue = OpaqueQueue;
    Color color = Color::White();
    // Cutout surfaces whose alpha is below this are not drawn at all.
    float cutoff = 0.5f;

    // The main colour "_Color", the mode from "_Mode" (anything but 0 to 3 draws opaque), the
    // material's render queue or the mode's own, and "_Cutoff" (0.5 when unset). No material draws
    // as opaque white.
    static Surface Of(const Material* material);

    bool Blends() const { return mode == SurfaceMode::Fade || mode == SurfaceMode::Transparent; }
    bool SortsByDistance() const { return queue > LastOpaqueQueue; }
    // False when nothing of it would reach the screen.
    bool Visible() const;
};

struct DrawItem {
    const GpuMesh* mesh = nullptr;
    Mat4 model{1.0f};
    Surface surface{};
    // How far in front of the camera the object's centre is.
    float depth = 0.0f;
    // Orders the groups of different meshes: the mesh's GL name, which follows the order meshes
    // were made in, so that a picture never hangs on where the heap put a mesh.
    uint32_t meshOrder = 0;
};

// A run of items in draw order that one instanced call draws.
struct DrawBatch {
    size_t first = 0;
    size_t count = 0;
};

class DrawQueue {
public:
    void Clear();
    void Add(const DrawItem& item);
    // Puts the items in draw order and groups them into batches.
    void Build();

    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<DrawBatch>& Batches() const { return batches_; }

private:
    std::vector<DrawItem> items_;
    std::vector<DrawBatch> batches_;
};

}  // namespace engine::gfx
