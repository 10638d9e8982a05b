// The scene's sun: a directional light that shines along its object's forward axis with a colour
// and an intensity. Each camera is lit by the first live light whose object stands on a layer the
// camera sees, else by the first live light; without any only the ambient light remains. So a
// small stage filmed by a camera of its own carries its own light on its own layer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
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

    // The live lights of a runtime, in the order they went live.
    static std::vector<Light*> LiveLights(const Runtime& runtime);
    // The first of them, or null.
    static Light* Main(const Runtime& runtime);
    // The light of what `camera` films: the first of them whose object stands on a layer the camera
    // sees, else the first of them (the scene's sun), or null.
    static Light* ForCamera(const Runtime& runtime, const Camera& camera);

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    Color color_ = Color::FromBytes(255, 244, 214);
    float intensity_ = 1.0f;
};

}  // namespace engine
