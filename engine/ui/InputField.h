// A single-line text field. It takes typed text while it has the focus: the event system gives it
// the focus when it is pressed and takes it away when something else is pressed. The text never
// holds more characters (code points) than the limit; typed text that is not valid UTF-8 or holds
// control characters loses those bytes. Leaving the field, by pressing elsewhere or submitting,
// reports the text to the end-edit listeners; cancelling first restores the text it had on entry.
// A field destroyed while editing reports nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/ListenerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class TextLabel;

class InputField final : public Clonable<InputField, Selectable> {
public:
    const std::string& Text() const { return text_; }
    // Cut to the character limit.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    // 0 for no limit; a new limit cuts the present text.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    // Shows the text; the placeholder is enabled while the text is empty.
    void SetTextLabel(TextLabel* label);
    void SetPlaceholder(Graphic* placeholder);

    bool IsFocused() const { return focused_; }
    // Editing, while focused: typed text goes in at the end, the last character goes out.
    void InsertText(std::string_view utf8);
    void DeleteBackward();
    // Ends the edit keeping the text.
    void Submit();
    // Ends the edit with the text it had when the field got the focus.
    void Cancel();

    int AddValueChangedListener(std::function<void(const std::string&)> listener) {
        return changed_.Add(std::move(listener));
    }
    bool RemoveValueChangedListener(int id) { return changed_.Remove(id); }
    int AddEndEditListener(std::function<void(const std::string&)> listener) {
        return endEdit_.Add(std::move(listener));
    }
    bool RemoveEndEditListener(int id) { return endEdit_.Remove(id); }

    void RemapReferences(const CloneContext& context) override;

protected:
    void HandleDisable() override;
    void OnSelect() override;
    void OnDeselect(bool report) override;

private:
    void Set(std::string text, bool notify);
    void EndEdit(bool report);
    void Show();

    std::string text_;
    std::string textOnEntry_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<TextLabel> label_;
    Ref<Graphic> placeholder_;
    ListenerList<const std::string&> changed_;
    ListenerList<const std::string&> endEdit_;
};

}  // namespace engine
