// How the brain goes from one live virtual camera to the next: a cut, or an ease in and out over a
// number of seconds that starts and ends at rest.
#pragma once

namespace engine {

struct CameraBlend {
    enum class Style { Cut, EaseInOut };

    Style style = Style::Cut;
    float duration = 0.0f;

    static CameraBlend Cut() { return {}; }
    static CameraBlend EaseInOut(float seconds) { return {Style::EaseInOut, seconds}; }

    // A cut, or a blend too short (or not a number) to show.
    bool IsCut() const { return style == Style::Cut || !(duration > 0.0f); }
    // The share of the new camera `elapsed` seconds into the blend, 0 to 1.
    float Weight(double elapsed) const;
};

}  // namespace engine
