/*
 * Opens and closes a list built from scratch each time. Show creates a see-through blocker button
 * over the whole root canvas and a list with one button per option, each on a canvas sorted above
 * the rest. A row sets the value and then hides the list; the blocker only hides it. Every later
 * change of value goes through Set, which keeps the index in range, refreshes the caption and
 * notifies last. The list reference doubles as the open state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/scene/CloneContext.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"

namespace engine {
namespace {

// Far above the windows of the canvas, with the blocker just under the list.
constexpr int ListSortOffset = 30000;

// Anchors on opposite corners with no extra size make the rect match its parent's and follow it
// when it resizes.
RectTransform& AddStretchedRect(SceneObject& object) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetSizeDelta(Vec2{0.0f});
    return rect;
}

void SortAbove(SceneObject& object, const Canvas& root, int offset) {
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetOverrideSorting(true);
    // Added in 64 bits and capped, because a root order near the int maximum plus 30000 would
    // overflow.
    const int64_t order = static_cast<int64_t>(root.SortOrder()) + offset;
    canvas.SetSortOrder(static_cast<int>(std::min<int64_t>(order, std::numeric_limits<int>::max())));
}

}  // namespace

// The list, the blocker and the listeners are left out, so a copy starts without any of them. The
// caption is the original's label until RemapReferences passes it to the clone context.
Dropdown::Dropdown(const Dropdown& other)
    : Clonable(other),
      options_(other.options_),
      value_(other.value_),
      itemHeight_(other.itemHeight_),
      caption_(other.caption_) {}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // The options must be in place first, since Set clamps against them: value 4 with three new
    // options becomes 2.
    Set(value_, false);
}

std::string Dropdown::SelectedText() const {
    return options_.empty() ? std::string{} : options_[static_cast<size_t>(value_)];
}

void Dropdown::SetCaption(TextLabel* caption) {
    caption_ = caption;
    ShowCaption();
}

void Dropdown::Show() {
    Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>();
    // Opening twice would overwrite the references and leave the first list with nothing to close
    // it.
    if (IsExpanded() || options_.empty() || !canvas) {
        return;
    }
    // The blocker hangs from the root, so it covers the whole interface even when the dropdown
    // sits in a nested canvas.
    Canvas& root = canvas->RootCanvas();

    SceneObject& blocker = root.GetSceneObject().CreateChild("Dropdown Blocker");
    AddStretchedRect(blocker);
    SortAbove(blocker, root, ListSortOffset - 1);
    // Hit testing finds only graphics, so the blocker needs an image to catch taps. Its colour has
    // no part in that test.
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    // The list's buttons may outlive this dropdown by a frame, until their destruction completes.
    const Ref<Dropdown> self(this);
    blocker.AddComponent<Button>().AddClickListener([self] {
        if (self) {
            self->Hide();
        }
    });
    blocker_ = &blocker;

    SceneObject& list = GetSceneObject().CreateChild("Dropdown List");
    auto& listRect = list.AddComponent<RectTransform>();
    // Stretched along the dropdown's bottom edge with the pivot at the list's top, so it hangs
    // below. Three options at a height of 80 make it 240 high.
    listRect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetAnchoredPosition(Vec2{0.0f});
    listRect.SetSizeDelta({0.0f, itemHeight_ * static_cast<float>(options_.size())});
    SortAbove(list, root, ListSortOffset);
    list.AddComponent<Image>();
    list_ = &list;

    for (size_t i = 0; i < options_.size(); ++i) {
        SceneObject& item = list.CreateChild("Item " + std::to_string(i));
        auto& itemRect = item.AddComponent<RectTransform>();
        itemRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect.SetPivot({0.5f, 1.0f});
        // Measured down from the top of the list: row 2 at a height of 80 starts at -160.
        itemRect.SetAnchoredPosition({0.0f, -itemHeight_ * static_cast<float>(i)});
        itemRect.SetSizeDelta({0.0f, itemHeight_});
        auto& background = item.AddComponent<Image>();
        if (static_cast<int>(i) == value_) {
            background.SetColor({0.85f, 0.85f, 0.85f, 1.0f});
        }
        auto& button = item.AddComponent<Button>();
        button.SetTargetGraphic(&background);
        const int index = static_cast<int>(i);
        button.AddClickListener([self, index] {
            if (self) {
                self->SetValue(index);
                self->Hide();
            }
        });

        SceneObject& label = item.CreateChild("Item Label");
        AddStretchedRect(label);
        auto& text = label.AddComponent<TextLabel>();
        text.SetText(options_[i]);
        text.SetColor(Color::Black());
        text.SetFontSize(itemHeight_ * 0.5f);
        text.SetAlignment(Alignment::MiddleLeft);
        // The label is drawn over its row, so it has to let the pointer through to the background
        // that belongs to the button.
        text.SetRaycastTarget(false);
    }
}

void Dropdown::Hide() {
    for (Ref<SceneObject>* part : {&list_, &blocker_}) {
        // An object already marked is not destroyed a second time. The references are reset either
        // way, so the dropdown counts as closed at once, and calling this when closed does
        // nothing.
        if (SceneObject* object = part->Get(); object && !object->IsMarkedForDestroy()) {
            // Gone from sight and touch at once; the object itself goes at the end of the frame.
            object->SetActive(false);
            object->GetRuntime().Destroy(*object);
        }
        part->Reset();
    }
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    if (!IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::RemapReferences(const CloneContext& context) {
    Selectable::RemapReferences(context);
    context.Remap(caption_);
}

void Dropdown::HandleDisable() {
    Selectable::HandleDisable();
    // The blocker is a child of the root canvas, not of the dropdown, so it would stay and go on
    // catching taps.
    Hide();
}

void Dropdown::Set(int value, bool notify) {
    // Without options the last index is raised from -1 to 0, since clamping needs an upper bound
    // no lower than the lower one.
    const int last = std::max(static_cast<int>(options_.size()) - 1, 0);
    const int clamped = std::clamp(value, 0, last);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Refreshed even when the index is unchanged, because SetOptions may have put another text at
    // it. Listeners run afterwards and see the new value and caption.
    ShowCaption();
    if (notify && changed) {
        changed_.Invoke(value_);
    }
}

void Dropdown::ShowCaption() {
    if (TextLabel* caption = caption_.Get()) {
        caption->SetText(SelectedText());
    }
}

}  // namespace engine
