// Clips the drawing and the hit testing of everything below its object to its rect, as the
// viewport of a scroll view needs: rows scrolled out of view can neither be seen nor tapped.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RectMask final : public Clonable<RectMask> {};

}  // namespace engine
