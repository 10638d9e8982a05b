// The root of an interface tree. An overlay canvas covers the screen: its rect is the screen in
// canvas units, scaled from the reference resolution by a blend of the width and height ratios.
// A world-space canvas is placed by its Transform and sized by its own rect (gauges above
// characters); it is drawn in the 3D view and takes no pointer events.
//
// Canvases draw in sort order, then in hierarchy order. A canvas inside another is part of the
// outer one's tree, unless it overrides sorting to be drawn with its own sort order; switching a
// canvas off hides its whole tree and takes it out of hit testing.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Runtime;

enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas final : public Clonable<Canvas> {
public:
    // The screen every overlay canvas covers, in pixels; the app sets it when the window changes.
    // Sizes below one pixel are raised to one.
    static Vec2 ScreenSize();
    static void SetScreenSize(const Vec2& pixels);

    CanvasRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }

    // The canvas size that the layout is designed for (1080 x 1920 unless changed).
    const Vec2& ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(const Vec2& resolution);
    // 0 scales by the width ratio, 1 by the height ratio, between them by a blend of the two
    // (taken in log space, so that halving one and doubling the other cancel out).
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrideSorting) { overrideSorting_ = overrideSorting; }

    // Screen pixels per canvas unit for an overlay root; 1 otherwise.
    float ScaleFactor() const;
    // The rect size of the canvas: the screen in canvas units for an overlay root.
    Vec2 Size() const;
    // No canvas above it.
    bool IsRootCanvas() const;
    // Drawn as a batch of its own: a root, or a nested canvas that overrides sorting.
    bool IsSortingCanvas() const { return IsRootCanvas() || overrideSorting_; }
    // The root canvas of this canvas's tree (itself for a root).
    Canvas& RootCanvas();
    // The map from the canvas's own space (its pivot at the origin) to the world, for a root.
    Mat4 RootMatrix() const;

    // The live canvases of a runtime, in no particular order.
    static std::vector<Canvas*> LiveCanvases(const Runtime& runtime);

protected:
    void HandleEnable() override;
    void HandleDisable() override;

private:
    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution_{1080.0f, 1920.0f};
    float matchWidthOrHeight_ = 0.0f;
    int sortOrder_ = 0;
    bool overrideSorting_ = false;
};

}  // namespace engine
