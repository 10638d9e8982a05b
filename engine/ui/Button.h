// A control that runs its click listeners when it is clicked while interactable.
#pragma once

#include <functional>

#include "engine/ui/ClickHandler.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Clonable<Button, Selectable>, public ClickHandler {
public:
    // Returns an id for RemoveClickListener.
    int AddClickListener(std::function<void()> listener) { return clicked_.Add(std::move(listener)); }
    bool RemoveClickListener(int id) { return clicked_.Remove(id); }
    void RemoveAllClickListeners() { clicked_.Clear(); }

    // Does what a click does: runs the listeners, if the button is interactable.
    void Click();
    void OnPointerClick(const PointerEvent& event) override;

private:
    ListenerList<> clicked_;
};

}  // namespace engine
