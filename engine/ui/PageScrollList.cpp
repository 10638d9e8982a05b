#include "engine/ui/PageScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void PageScrollList::SetContent(RectTransform* content) {
    content_ = content;
    SetPosition(position_);
}

SceneObject& PageScrollList::AddPage(const ObjectTemplate& pageTemplate) {
    RectTransform* content = content_.Get();
    Transform* parent = content ? &content->GetTransform() : &GetTransform();
    SceneObject& page = GetRuntime().Instantiate(pageTemplate, parent);
    if (!page.GetComponent<RectTransform>()) {
        page.AddComponent<RectTransform>();
    }
    pages_.emplace_back(&page);
    PlacePages();
    return page;
}

std::vector<SceneObject*> PageScrollList::Pages() const {
    std::vector<SceneObject*> pages;
    pages.reserve(pages_.size());
    for (const Ref<SceneObject>& page : pages_) {
        if (SceneObject* object = page.Get()) {
            pages.push_back(object);
        }
    }
    return pages;
}

void PageScrollList::RemoveFrontPage() {
    if (pages_.empty()) {
        return;
    }
    if (SceneObject* front = pages_.front().Get()) {
        // Gone from the picture and from hit tests now, not only at the end of the frame.
        front->SetActive(false);
        GetRuntime().Destroy(*front);
    }
    pages_.erase(pages_.begin());
    snap_.Kill();
    PlacePages();
    const int kept = std::max(currentPage_ - 1, 0);
    currentPage_ = std::min(kept, std::max(PageCount() - 1, 0));
    SetPosition(static_cast<float>(currentPage_));
}

void PageScrollList::SnapToPage(int page, bool animate) {
    const int target = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    snap_.Kill();
    currentPage_ = target;
    if (!animate || std::abs(position_ - static_cast<float>(target)) < 1e-4f) {
        SetPosition(static_cast<float>(target));
        return;
    }
    snap_ = GetRuntime()
                .Tweens()
                .To<float>([this] { return position_; }, [this](float position) { SetPosition(position); },
                           static_cast<float>(target), SnapSeconds)
                .SetEase(Ease::OutCubic)
                .SetTarget(*this);
}

void PageScrollList::OnBeginDrag(const PointerEvent& event) {
    const std::optional<float> pointer = PointerPages(event.pressPosition);
    if (!IsLive() || !pointer || pages_.empty()) {
        return;
    }
    snap_.Kill();
    dragging_ = true;
    pointerStart_ = *pointer;
    dragStartPosition_ = position_;
    samples_.clear();
    samples_.push_back({Now(), position_});
}

void PageScrollList::OnDrag(const PointerEvent& event) {
    const std::optional<float> pointer = PointerPages(event.position);
    if (!dragging_ || !pointer) {
        return;
    }
    // The pages follow the finger: dragging to the left brings the next page in.
    const float last = static_cast<float>(PageCount() - 1);
    SetPosition(std::clamp(dragStartPosition_ - (*pointer - pointerStart_), 0.0f, last));
    const double now = Now();
    samples_.push_back({now, position_});
    while (samples_.size() > 2 && samples_[1].time <= now - SpeedWindowSeconds) {
        samples_.pop_front();
    }
}

void PageScrollList::OnEndDrag(const PointerEvent& event) {
    if (!dragging_) {
        return;
    }
    OnDrag(event);
    dragging_ = false;
    // The speed over the last moments of the drag: a finger that stopped before it lifted
    // flicks nothing.
    const double now = Now();
    const Sample* from = nullptr;
    for (const Sample& sample : samples_) {
        if (sample.time >= now - SpeedWindowSeconds) {
            from = &sample;
            break;
        }
    }
    float speed = 0.0f;
    if (from && now > from->time) {
        speed = (position_ - from->position) / static_cast<float>(now - from->time);
    }
    samples_.clear();
    int target = static_cast<int>(std::lround(position_));
    if (speed >= FlickPagesPerSecond) {
        target = static_cast<int>(std::floor(position_)) + 1;
    } else if (speed <= -FlickPagesPerSecond) {
        target = static_cast<int>(std::ceil(position_)) - 1;
    }
    SnapToPage(target);
}

void PageScrollList::HandleDisable() {
    dragging_ = false;
    samples_.clear();
    if (snap_.IsActive()) {
        snap_.Kill();
        SetPosition(static_cast<float>(currentPage_));
    }
}

std::optional<float> PageScrollList::PointerPages(const Vec2& screenPixels) const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (!viewport) {
        return std::nullopt;
    }
    const float width = viewport->GetRect().size.x;
    const std::optional<Vec2> local = viewport->ScreenPointToLocal(screenPixels);
    if (!local || !(width > 0.0f)) {
        return std::nullopt;
    }
    return local->x / width;
}

void PageScrollList::SetPosition(float position) {
    position_ = position;
    if (RectTransform* content = content_.Get()) {
        // The content is one page wide and slides by whole viewport widths, so the list needs no
        // sizes of its own and follows any resize.
        content->SetAnchors({-position, 0.0f}, {1.0f - position, 1.0f});
        content->SetOffsets(Vec2{0.0f}, Vec2{0.0f});
    }
}

void PageScrollList::PlacePages() {
    for (size_t index = 0; index < pages_.size(); ++index) {
        if (RectTransform* page = pages_[index] ? pages_[index]->GetComponent<RectTransform>() : nullptr) {
            const float left = static_cast<float>(index);
            page->SetAnchors({left, 0.0f}, {left + 1.0f, 1.0f});
            page->SetOffsets(Vec2{0.0f}, Vec2{0.0f});
        }
    }
}

double PageScrollList::Now() const {
    return GetRuntime().GetTime().time;
}

}  // namespace engine
