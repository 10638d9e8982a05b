// Turns pointer input into interface events. The app (or a test) feeds it pointer downs, moves and
// ups in screen pixels (origin bottom-left, y up), each with the id of its finger; each takes effect
// at once. A pointer hits the top-most graphic under it that takes pointers (see CanvasDrawList);
// from there the nearest live handler up the hierarchy gets each event: press and release go to a
// PressHandler (or, without one, to the ClickHandler), drags to a DragHandler, and a click to the
// ClickHandler, when the pointer comes up on the same one it went down on and no drag took the
// press over. Text typed while a text field is selected goes to that field.
//
// One event system serves a scene set-up; Current() is the first one that became live.
#pragma once

#include <map>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class DragHandler;
class Graphic;
class Selectable;

enum class EditKey { Backspace, Submit, Cancel };

class EventSystem final : public Behaviour {
public:
    static EventSystem* Current();

    void PointerDown(int pointerId, const Vec2& screenPixels);
    void PointerMove(int pointerId, const Vec2& screenPixels);
    void PointerUp(int pointerId, const Vec2& screenPixels);
    // Ends a press without a click: the system took the touch away.
    void PointerCancel(int pointerId);

    // Whether an interface element that takes pointers is under this screen point.
    bool IsPointerOverInterface(const Vec2& screenPixels) const;
    // The same for a pressed pointer at its latest position; false for a pointer that is not down.
    bool IsPointerOverInterface(int pointerId) const;
    // The top-most graphic that takes pointers there, or null.
    Graphic* Raycast(const Vec2& screenPixels) const;
    bool IsPressed(int pointerId) const { return presses_.contains(pointerId); }

    // How far in pixels a press must move before it counts as a drag (10 unless changed).
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The control pressed last, which takes typed text; pressing anything else replaces it.
    Selectable* Selected() const { return selected_.Get(); }
    void SetSelected(Selectable* selectable);
    // Typed text, in UTF-8, and editing keys, for the selected text field.
    void TextInput(std::string_view utf8);
    void KeyPress(EditKey key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Press {
        Vec2 position{0.0f};
        Vec2 pressPosition{0.0f};
        Ref<Component> pressTarget;
        Ref<Component> dragTarget;
        // The drag target as the handler it is, found once at the press: a drag sends events every
        // frame, and the target ref says whether it is still there.
        DragHandler* drag = nullptr;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    PointerEvent EventFor(int pointerId, const Press& press, const Vec2& delta) const;
    void EndPress(int pointerId, const Vec2& screenPixels, bool cancelled);

    std::map<int, Press> presses_;
    Ref<Selectable> selected_;
    float dragThreshold_ = 10.0f;
};

}  // namespace engine
