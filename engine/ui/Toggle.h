// An on/off control: a click flips it, its checkmark graphic shows while it is on, and its
// listeners hear every change. In a toggle group, turning one on turns the others off.
#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle final : public Clonable<Toggle, Selectable>, public ClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // A group that must keep one toggle on refuses to turn its last one off.
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    int AddValueChangedListener(std::function<void(bool)> listener) {
        return changed_.Add(std::move(listener));
    }
    bool RemoveValueChangedListener(int id) { return changed_.Remove(id); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* Checkmark() const { return checkmark_.Get(); }
    // Enabled while the toggle is on.
    void SetCheckmark(Graphic* checkmark);

    void OnPointerClick(const PointerEvent& event) override;
    void RemapReferences(const CloneContext& context) override;

private:
    friend class ToggleGroup;

    void Set(bool isOn, bool notify);
    void ShowCheckmark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> checkmark_;
    ListenerList<bool> changed_;
};

}  // namespace engine
