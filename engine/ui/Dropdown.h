// A choice among text options. A click opens the option list over everything else on the canvas;
// choosing an option sets the value and closes it, and a tap anywhere outside closes it unchanged.
// The caption label shows the chosen option.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/ClickHandler.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class SceneObject;
class TextLabel;

class Dropdown final : public Clonable<Dropdown, Selectable>, public ClickHandler {
public:
    Dropdown() = default;
    // A copy has the same options and value, closed.
    Dropdown(const Dropdown& other);

    const std::vector<std::string>& Options() const { return options_; }
    // Keeps the value inside the new options, without notifying.
    void SetOptions(std::vector<std::string> options);
    void ClearOptions() { SetOptions({}); }

    // The index of the chosen option; 0 when there are none.
    int Value() const { return value_; }
    // Clamped to the options.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // The chosen option's text; empty when there are no options.
    std::string SelectedText() const;

    void SetCaption(TextLabel* caption);
    // Height of one row of the option list, in canvas units.
    float ItemHeight() const { return itemHeight_; }
    void SetItemHeight(float height) { itemHeight_ = height; }

    int AddValueChangedListener(std::function<void(int)> listener) {
        return changed_.Add(std::move(listener));
    }
    bool RemoveValueChangedListener(int id) { return changed_.Remove(id); }

    bool IsExpanded() const { return static_cast<bool>(list_); }
    // Opens the option list (nothing happens without options or outside a canvas).
    void Show();
    void Hide();
    // The open list, whose rows are its children in option order; null when closed.
    SceneObject* ListObject() const { return list_.Get(); }

    void OnPointerClick(const PointerEvent& event) override;
    void RemapReferences(const CloneContext& context) override;

protected:
    void HandleDisable() override;

private:
    void Set(int value, bool notify);
    void ShowCaption();

    std::vector<std::string> options_;
    int value_ = 0;
    float itemHeight_ = 80.0f;
    Ref<TextLabel> caption_;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
    ListenerList<int> changed_;
};

}  // namespace engine
