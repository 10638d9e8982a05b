/*
 * Derives a control's state and tint on demand from its flag, canvas groups, liveness and count of
 * held pointers, so changes show at the next query. Pointer calls adjust the count; selection
 * arrives separately through NotifySelected.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/CloneContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      PressHandler(other),
      interactable_(other.interactable_),
      targetGraphic_(other.targetGraphic_),
      colors_(other.colors_) {}

bool Selectable::IsInteractable() const {
    return interactable_ && IsLive() && CanvasGroup::Resolve(GetSceneObject()).interactable;
}

SelectionState Selectable::State() const {
    // Disabled wins even while a pointer is still held.
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    return IsPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Lets go only if the old graphic has not since been claimed by another control.
    if (Graphic* old = targetGraphic_.Get(); old && old->tintSource_ == this) {
        old->tintSource_.Reset();
    }
    targetGraphic_ = graphic;
    if (graphic) {
        graphic->tintSource_ = this;
    }
}

Color Selectable::CurrentTint() const {
    switch (State()) {
        case SelectionState::Pressed:
            return colors_.pressed;
        case SelectionState::Disabled:
            return colors_.disabled;
        case SelectionState::Normal:
            break;
    }
    return colors_.normal;
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        ++pressCount_;
    }
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    // Ignores interactability so that a press begun earlier still ends; the guard covers presses
    // that were ignored or cleared.
    if (pressCount_ > 0) {
        --pressCount_;
    }
}

void Selectable::RemapReferences(const CloneContext& context) {
    context.Remap(targetGraphic_);
}

void Selectable::HandleDisable() {
    pressCount_ = 0;
}

void Selectable::NotifySelected(bool selected, bool report) {
    if (selected_ == selected) {
        return;
    }
    // Stored before the hooks run, so IsSelected already gives the new answer there.
    selected_ = selected;
    if (selected) {
        OnSelect();
    } else {
        OnDeselect(report);
    }
}

}  // namespace engine
