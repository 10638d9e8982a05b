// A ribbon left behind a moving object: its recent positions, each kept for `time` seconds, drawn
// as a band facing the camera that narrows and fades from the object (start width and colour) to
// the oldest point (end width and colour). A point is laid down each time the object has moved
// `minVertexDistance` from the last one; between points the band runs up to the object itself.
// Switching the trail off, or its object, forgets the ribbon.
#pragma once

#include <deque>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/LiveList.h"

namespace engine {

struct TrailPoint {
    Vec3 position{0.0f};
    // Game time when the point was laid down.
    double time = 0.0;
};

class Trail final : public Clonable<Trail, Behaviour> {
public:
    Trail() = default;
    // A copy takes the settings only and starts with no ribbon.
    Trail(const Trail& other);

    // Seconds a point stays; kept at 0 or more.
    float Time() const { return time_; }
    void SetTime(float seconds);
    float StartWidth() const { return startWidth_; }
    float EndWidth() const { return endWidth_; }
    // Widths are kept at 0 or more.
    void SetWidths(float start, float end);
    const Color& StartColor() const { return startColor_; }
    const Color& EndColor() const { return endColor_; }
    void SetColors(const Color& start, const Color& end);
    float MinVertexDistance() const { return minVertexDistance_; }
    // Kept at 0.001 or more.
    void SetMinVertexDistance(float distance);
    // While not emitting no points are added; the ribbon shrinks away as its points expire.
    bool Emitting() const { return emitting_; }
    void SetEmitting(bool emitting) { emitting_ = emitting; }

    void Clear();
    // The ribbon as drawn, oldest first, ending at the object while it emits.
    std::vector<TrailPoint> Ribbon() const;
    // Width and colour of a point of this age (seconds since it was laid down).
    float WidthAt(double age) const;
    Color ColorAt(double age) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float Fraction(double age) const;

    float time_ = 0.5f;
    float startWidth_ = 0.5f;
    float endWidth_ = 0.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White().WithAlpha(0.0f);
    float minVertexDistance_ = 0.1f;
    bool emitting_ = true;

    std::deque<TrailPoint> points_;
    TrailPoint head_;
    bool hasHead_ = false;
    LiveList<Trail>::Slot listed_;
};

}  // namespace engine
