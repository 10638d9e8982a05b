// The two panels the play-screen windows lay their parts out in: "SafeArea", kept inside the
// screen's safe area (clear of a notch and the home indicator), and in it "Margins", which leaves a
// strip at the top for the status bar and one at the bottom for the advert banner. A window's
// full-screen parts (its dim, its confetti) stay outside them.
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

// The strips Margins leaves inside the safe area, in reference-canvas units.
inline constexpr float SafeAreaTopMargin = 90.0f;
inline constexpr float SafeAreaBannerMargin = 200.0f;

// Adds "SafeArea" under `window` and "Margins" under it, and returns Margins.
engine::RectTransform& AddSafeAreaMargins(engine::SceneObject& window);

}  // namespace game
