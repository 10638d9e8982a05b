// A horizontal list of pages seen one at a time: the pages lie side by side in its content rect,
// each the size of the list's own rect (its viewport; put a RectMask beside it so that the
// neighbours neither show nor take taps). A sideways drag moves the pages with the finger, and on
// release the list eases to the nearest page, or on to the next one in the flick's direction
// after a quick flick. Pages are made from an object template at the back and removed from the
// front, as a shop grid rebuilt from scratch needs.
//
// The position counts pages: 0 shows the first page, 1 the second, 0.5 half of each.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/DragHandler.h"

namespace engine {

class RectTransform;

class PageScrollList final : public Component, public DragHandler {
public:
    // A release faster than this, in pages per second, is a flick.
    static constexpr float FlickPagesPerSecond = 1.5f;
    // The finger's speed is measured over the last part of the drag.
    static constexpr double SpeedWindowSeconds = 0.1;
    static constexpr float SnapSeconds = 0.25f;

    // The rect the pages are placed in; it moves with the position. Set it before adding pages.
    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);

    // A new page from the template at the back, stretched over one page's place; the page object
    // and what the template built under it.
    SceneObject& AddPage(const ObjectTemplate& pageTemplate);
    // The pages, front first.
    std::vector<SceneObject*> Pages() const;
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // Takes the front page out at once (it stops drawing and is destroyed at the end of the
    // frame); the page in view stays in view, or the new front page when it was the one removed.
    // Does nothing on an empty list.
    void RemoveFrontPage();

    // The page in view, or the one the list is easing to; 0 for an empty list.
    int CurrentPage() const { return currentPage_; }
    float Position() const { return position_; }
    // Eases to the page, kept within the pages; `animate` false jumps there.
    void SnapToPage(int page, bool animate = true);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void HandleDisable() override;

private:
    struct Sample {
        double time = 0.0;
        float position = 0.0f;
    };

    // The pointer's x in the viewport, in pages.
    std::optional<float> PointerPages(const Vec2& screenPixels) const;
    void SetPosition(float position);
    // Places every page after the front changed.
    void PlacePages();
    double Now() const;

    Ref<RectTransform> content_;
    std::vector<Ref<SceneObject>> pages_;
    float position_ = 0.0f;
    int currentPage_ = 0;
    Tween snap_;
    bool dragging_ = false;
    float dragStartPosition_ = 0.0f;
    float pointerStart_ = 0.0f;
    std::deque<Sample> samples_;
};

}  // namespace engine
