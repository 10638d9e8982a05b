// What a virtual camera asks of the real camera's optics: the vertical field of view and the clip
// planes. The brain hands the live camera's lens (or a blend of two) to the real camera each frame.
#pragma once

namespace engine {

struct CameraLens {
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
    float nearClip = 0.3f;
    float farClip = 1000.0f;

    bool operator==(const CameraLens&) const = default;
};

CameraLens Lerp(const CameraLens& from, const CameraLens& to, float t);

}  // namespace engine
