// The device's screen as the interface fits itself to it: the resolution, the safe area clear of
// notches, rounded corners and the home indicator, and the device orientation. The app sets them
// from the display it runs on (on a desktop the window is the screen, and the safe area is the part
// of it inside the display's usable bounds); a simulated notch can take more off the safe area.
//
// Units are pixels of the screen, from its lower-left corner with y up, as the canvases use them.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"
#include "game/device/DeviceOrientation.h"
#include "game/device/NotchSimulation.h"

namespace game {

class DeviceScreen {
public:
    DeviceScreen() = delete;

    // At least one pixel each way.
    static engine::Vec2 Resolution();
    // Inside the screen, with the simulated notch taken off.
    static engine::Rect SafeArea();
    static DeviceOrientation Orientation();

    // A safe area reaching outside the screen is cut to it; sizes or areas that are not finite
    // numbers are ignored.
    static void SetScreen(const engine::Vec2& resolution, const engine::Rect& safeArea);
    // A screen that is safe all over.
    static void SetScreen(const engine::Vec2& resolution);
    static void SetOrientation(DeviceOrientation orientation);

    static const NotchSimulation& SimulatedNotch();
    // Insets are kept within [0, 1] and together leave some of the screen; values that are not
    // finite numbers count as 0.
    static void SetSimulatedNotch(const NotchSimulation& notch);
};

}  // namespace game
