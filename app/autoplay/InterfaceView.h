// What the autoplay bot sees of the interface: which window is open, where a window's button is
// on the screen and whether a finger could press it, what a label says, where the gauge's cursor
// points, and where the screen is free of the interface. It reads the screen as a player does:
// a window counts as open only once it is on, faded in and answers touches, and a button only
// when nothing covers it. It changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace app {

// A button as the player sees it.
struct ButtonSight {
    // Its middle, in screen pixels (origin bottom-left).
    engine::Vec2 centre{0.0f};
    // Shown, faded in, interactable, and the top-most thing under its middle.
    bool pressable = false;
};

class InterfaceView {
public:
    explicit InterfaceView(engine::Runtime& runtime) : runtime_(runtime) {}

    // The window object of that name under the interface root, if this build has it.
    engine::SceneObject* Window(std::string_view window) const;
    // Switched on, faded in (near full opacity) and interactable.
    bool IsOpen(std::string_view window) const;
    // The button of that name in the window, while the window and the button are active.
    std::optional<ButtonSight> Button(std::string_view window, std::string_view button) const;
    // The text of the label of that name in the window.
    std::optional<std::string> Label(std::string_view window, std::string_view label) const;
    // The turn of the gauge's cursor about the screen's normal, degrees in (-180, 180].
    std::optional<float> CursorAngle(std::string_view window) const;
    // The loading screen covers the screen and takes every touch.
    bool LoadingScreenUp() const;
    // A point of the screen, near `preferred` (a share of the screen), where a press meets no
    // interface; none while the interface covers every point looked at.
    std::optional<engine::Vec2> FreeSpot(const engine::Vec2& preferred) const;

private:
    engine::SceneObject* Find(std::string_view window, std::string_view name) const;

    engine::Runtime& runtime_;
};

}  // namespace app
