#include "engine/ui/EventSystem.h"

#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PressHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Enabled systems in the order they were enabled, which is the order Current() searches.
std::vector<Ref<EventSystem>>& Registry() {
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}

// The nearest live component of that kind at or above the hit graphic, and it as that handler.
template <class Handler>
std::pair<Component*, Handler*> FindHandler(const Graphic* hit) {
    if (!hit) {
        return {};
    }
    for (const Transform* node = &hit->GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetSceneObject().Components()) {
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsLive()) {
                return {component.get(), handler};
            }
        }
    }
    return {};
}

// The target as a handler of that kind, if it is still there and live.
template <class Handler>
Handler* LiveHandler(const Ref<Component>& target) {
    Component* component = target.Get();
    return component && component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The drag handler found at the press, while the component it is stays there and live.
DragHandler* LiveDrag(const Ref<Component>& target, DragHandler* drag) {
    const Component* component = target.Get();
    return component && component->IsLive() ? drag : nullptr;
}

}  // namespace

// Searches on each call, so when the first system stops being live the next live one takes over
// without any handover.
EventSystem* EventSystem::Current() {
    for (const Ref<EventSystem>& system : Registry()) {
        if (system && system->IsLive()) {
            return system.Get();
        }
    }
    return nullptr;
}

void EventSystem::PointerDown(int pointerId, const Vec2& screenPixels) {
    if (!IsLive()) {
        return;
    }
    // A press whose release was lost ends before the new one begins.
    PointerCancel(pointerId);
    const Graphic* hit = Raycast(screenPixels);
    Press press;
    press.position = screenPixels;
    press.pressPosition = screenPixels;
    Component* pressTarget = FindHandler<PressHandler>(hit).first;
    press.pressTarget = pressTarget ? pressTarget : FindHandler<ClickHandler>(hit).first;
    std::tie(press.dragTarget, press.drag) = FindHandler<DragHandler>(hit);
    presses_[pointerId] = press;

    Selectable* selectable = FindHandler<Selectable>(hit).second;
    SetSelected(selectable && selectable->IsInteractable() ? selectable : nullptr);
    if (auto* handler = LiveHandler<PressHandler>(press.pressTarget)) {
        handler->OnPointerDown(EventFor(pointerId, press, Vec2{0.0f}));
    }
}

void EventSystem::PointerMove(int pointerId, const Vec2& screenPixels) {
    auto it = presses_.find(pointerId);
    if (!IsLive() || it == presses_.end()) {
        return;
    }
    Press& press = it->second;
    const Vec2 delta = screenPixels - press.position;
    press.position = screenPixels;
    const Ref<Component> dragTarget = press.dragTarget;
    DragHandler* const dragHandler = press.drag;
    DragHandler* drag = LiveDrag(dragTarget, dragHandler);
    if (!drag) {
        return;
    }
    Ref<Component> takenOver;
    const bool beginning = !press.dragging;
    if (beginning) {
        const float moved = glm::length(screenPixels - press.pressPosition);
        if (!(drag->UsesDragThreshold() ? moved >= dragThreshold_ : moved > 0.0f)) {
            return;
        }
        press.dragging = true;
        if (press.pressTarget != dragTarget) {
            takenOver = press.pressTarget;
            press.pressTarget.Reset();
            press.eligibleForClick = false;
        }
    }
    // Handlers may feed more pointer events, so nothing below touches the stored press.
    const PointerEvent event = EventFor(pointerId, press, delta);
    if (auto* handler = LiveHandler<PressHandler>(takenOver)) {
        handler->OnPointerUp(event);
    }
    if (beginning) {
        if (DragHandler* handler = LiveDrag(dragTarget, dragHandler)) {
            handler->OnBeginDrag(event);
        }
    }
    if (DragHandler* handler = LiveDrag(dragTarget, dragHandler)) {
        handler->OnDrag(event);
    }
}

void EventSystem::PointerUp(int pointerId, const Vec2& screenPixels) {
    if (IsLive()) {
        EndPress(pointerId, screenPixels, false);
    }
}

// Does nothing for an unknown id, so PointerDown can call it unconditionally. It does not check
// IsLive, so OnDisable can end presses whatever the live state is by then.
void EventSystem::PointerCancel(int pointerId) {
    if (auto it = presses_.find(pointerId); it != presses_.end()) {
        const Vec2 position = it->second.position;  // the press goes before its events are sent
        EndPress(pointerId, position, true);
    }
}

bool EventSystem::IsPointerOverInterface(const Vec2& screenPixels) const {
    return Raycast(screenPixels) != nullptr;
}

bool EventSystem::IsPointerOverInterface(int pointerId) const {
    auto it = presses_.find(pointerId);
    return it != presses_.end() && IsPointerOverInterface(it->second.position);
}

Graphic* EventSystem::Raycast(const Vec2& screenPixels) const {
    return CanvasDrawList::Collect(GetRuntime()).Raycast(screenPixels);
}

void EventSystem::SetSelected(Selectable* selectable) {
    Selectable* old = selected_.Get();
    if (old == selectable) {
        return;
    }
    // Stored before either control is notified, so a callback that asks for Selected() gets the
    // new one. Selecting the same control again returned above, so pressing a focused field does
    // not restart its edit.
    selected_ = selectable;
    if (old) {
        old->NotifySelected(false);
    }
    if (selectable) {
        selectable->NotifySelected(true);
    }
}

void EventSystem::TextInput(std::string_view utf8) {
    if (auto* field = dynamic_cast<InputField*>(selected_.Get())) {
        field->InsertText(utf8);
    }
}

void EventSystem::KeyPress(EditKey key) {
    auto* field = dynamic_cast<InputField*>(selected_.Get());
    if (!field) {
        return;
    }
    switch (key) {
        case EditKey::Backspace:
            field->DeleteBackward();
            break;
        case EditKey::Submit:
            field->Submit();
            break;
        case EditKey::Cancel:
            field->Cancel();
            break;
    }
}

void EventSystem::OnEnable() {
    if (EventSystem* current = Current(); current && current != this) {
        Log::Warning("{}: another event system ({}) is already current; this one stays unused",
                     GetSceneObject().Name(), current->GetSceneObject().Name());
    }
    // Registered even after the warning, so Current() can return this system once the earlier one
    // is gone.
    Registry().emplace_back(this);
}

void EventSystem::OnDisable() {
    // Takes the first entry afresh each round, since handlers called by PointerCancel may change
    // the map and invalidate an iterator.
    while (!presses_.empty()) {
        PointerCancel(presses_.begin()->first);
    }
    if (Selectable* selected = selected_.Get()) {
        // Cleared first, so callbacks no longer find the control selected. The second argument
        // below is false while this object is being destroyed.
        selected_.Reset();
        selected->NotifySelected(false, !GetSceneObject().IsMarkedForDestroy());
    }
    // Also sweeps out references to systems that no longer exist.
    std::erase_if(Registry(), [this](const Ref<EventSystem>& system) { return !system || system == this; });
}

PointerEvent EventSystem::EventFor(int pointerId, const Press& press, const Vec2& delta) const {
    return {pointerId, press.position, delta, press.pressPosition, press.dragging};
}

void EventSystem::EndPress(int pointerId, const Vec2& screenPixels, bool cancelled) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end()) {
        return;
    }
    Press press = it->second;
    presses_.erase(it);
    const Vec2 delta = screenPixels - press.position;
    press.position = screenPixels;
    const Component* clickUnder =
        cancelled ? nullptr : FindHandler<ClickHandler>(Raycast(screenPixels)).first;
    const PointerEvent event = EventFor(pointerId, press, delta);
    if (auto* handler = LiveHandler<PressHandler>(press.pressTarget)) {
        handler->OnPointerUp(event);
    }
    if (press.eligibleForClick && clickUnder && press.pressTarget == clickUnder) {
        if (auto* handler = LiveHandler<ClickHandler>(press.pressTarget)) {
            handler->OnPointerClick(event);
        }
    }
    if (press.dragging) {
        if (DragHandler* handler = LiveDrag(press.dragTarget, press.drag)) {
            handler->OnEndDrag(event);
        }
    }
}

}  // namespace engine
