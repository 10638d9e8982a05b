/*
 * Keeps a toggle's state, checkmark and listeners in step, and lets a group hold its toggles to
 * one that is on. A change runs through Set, which stores the state, asks the group, then shows
 * the checkmark and tells the listeners; the group answers by calling Set on the others. The group
 * keeps no state of its own but reads it from the toggles registered with it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/CloneContext.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) {
        old->Unregister(*this);
    }
    group_ = group;
    if (group) {
        group->Register(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::RemapReferences(const CloneContext& context) {
    Selectable::RemapReferences(context);
    context.Remap(checkmark_);
    context.Remap(group_);
    if (ToggleGroup* group = group_.Get()) {
        group->Register(*this);
    }
}

void Toggle::Set(bool isOn, bool notify) {
    const bool before = isOn_;
    isOn_ = isOn;
    if (ToggleGroup* group = group_.Get()) {
        // isOn_ is already written, so AnyTogglesOn sees the new state: if the last toggle of a
        // group that needs one goes off, none is found on and it is put back. Toggles switched off
        // by NotifyToggleOn do go off, because the new one already counts as on.
        if (isOn_ || (!group->AllowSwitchOff() && !group->AnyTogglesOn())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheckmark();
    if (notify && isOn_ != before) {
        changed_.Invoke(isOn_);
    }
}

void Toggle::ShowCheckmark() {
    if (Graphic* checkmark = checkmark_.Get()) {
        checkmark->SetEnabled(isOn_);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            return true;
        }
    }
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->IsOn()) {
            on.push_back(toggle.Get());
        }
    }
    return on;
}

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& entry) { return !entry || entry == &toggle; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& entry) { return !entry || entry == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a listener called by Set may register or unregister toggles and so
    // change the list.
    for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(toggles_)) {
        if (other && other != &toggle && other->IsOn()) {
            other->Set(false, notify);
        }
    }
}

}  // namespace engine
