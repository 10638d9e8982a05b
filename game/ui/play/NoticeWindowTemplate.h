// The notice window's tree: a safe area stretched over the screen inside the notch and banner
// margins, holding the banner of a failed save, and the NoticeWindowHandler with the praise and
// door-banner templates. Nothing in it is a raycast target, so it never stops the steering finger.
#pragma once

#include "engine/scene/ObjectTemplate.h"

namespace game {

// Fills a window root (a rect stretched over the interface) named "NoticeWindow".
const engine::ObjectTemplate& NoticeWindowTemplate();

}  // namespace game
