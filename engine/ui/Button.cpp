/*
 * A pointer click and a direct call share one interactable check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsInteractable()) {
        clicked_.Invoke();
    }
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    Click();
}

}  // namespace engine
