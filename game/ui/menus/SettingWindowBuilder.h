// The settings window's tree: a dim over the home window that takes every finger (no press in the
// settings may start the run behind them), and the pop-up panel with the title, the close button,
// a row each for vibration and sound with its switch, the privacy button and, in its lower corners,
// the two invisible command areas of the debug gesture.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/SettingWindowHandler.h"

namespace game {

// The sprites of a switch that is on and one that is off (painted by PaintInterfaceSprites).
inline constexpr const char* SwitchSpriteOn = "Switch_On";
inline constexpr const char* SwitchSpriteOff = "Switch_Off";

// Builds the tree under `root`, a window root stretched over the screen, and puts the handler,
// with its references, on the root.
SettingWindowHandler& BuildSettingWindow(engine::SceneObject& root);

}  // namespace game
