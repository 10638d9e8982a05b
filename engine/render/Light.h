// The scene's sun: a directional light that shines along its object's forward axis with a colour
// and an intensity, on the layers of its culling mask. Each camera is lit by the first live light
// that shines on a layer the camera sees; without one only the ambient light remains. So a small
// stage filmed by a camera of its own can carry its own light.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Runtime;

class Light final : public Clonable<Light> {
public:
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // Kept at 0 or more; a value that is not a finite number is ignored.
    float Intensity() const { return intensity_; }
    void SetIntensity(float intensity);
    // The way the light travels, in world space (unit length).
    Vec3 Direction() const;

    // Bit n stands for layer n, as on a camera.
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }

    // The live lights of a runtime, in the order they went live.
    static std::vector<Light*> LiveLights(const Runtime& runtime);
    // The first of them, or null.
    static Light* Main(const Runtime& runtime);
    // The first of them that shines on a layer of `cameraMask`, or null.
    static Light* ForCamera(const Runtime& runtime, uint32_t cameraMask);

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    Color color_ = Color::FromBytes(255, 244, 214);
    float intensity_ = 1.0f;
    uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace engine
