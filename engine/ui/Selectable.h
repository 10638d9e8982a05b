// Base of the controls a finger works: buttons, toggles, sliders, drop-downs, text fields. A
// control is interactable when its own flag, every canvas group above it and its liveness allow;
// a control that is not still blocks the pointer through its graphics but ignores it. While it is
// pressed it shows its pressed state, and it tints its target graphic by its state.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PressHandler.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

// The tints a control gives its target graphic in each state.
struct TintColors {
    Color normal = Color::White();
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PressHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Its own flag, the canvas groups above it, and being live.
    bool IsInteractable() const;

    bool IsPressed() const { return pressCount_ > 0; }
    SelectionState State() const;

    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const TintColors& Colors() const { return colors_; }
    void SetColors(const TintColors& colors) { colors_ = colors; }
    Color CurrentTint() const;

    // Chosen by the event system: the control last pressed, which takes typed text.
    bool IsSelected() const { return selected_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void RemapReferences(const CloneContext& context) override;

protected:
    Selectable() = default;
    // Copies the settings; a copy is neither pressed nor selected.
    Selectable(const Selectable& other);

    void HandleDisable() override;
    virtual void OnSelect() {}
    // `report` is false when the selection ends because the event system is being destroyed: the
    // objects that listeners reach may be gone already.
    virtual void OnDeselect(bool /*report*/) {}

private:
    friend class EventSystem;

    void NotifySelected(bool selected, bool report = true);

    bool interactable_ = true;
    int pressCount_ = 0;
    bool selected_ = false;
    Ref<Graphic> targetGraphic_;
    TintColors colors_;
};

}  // namespace engine
