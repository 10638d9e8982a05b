// The stacking of the game's overlay canvases, lowest first: the windows, the local services'
// advert overlay over them, their consent settings over that, and the loading screen over
// everything while a scene loads.
#pragma once

namespace game {

struct CanvasSortOrder {
    static constexpr int WINDOWS = 0;
    static constexpr int ADVERT_OVERLAY = 900;
    static constexpr int CONSENT_OVERLAY = 950;
    static constexpr int LOADING = 1000;
};

}  // namespace game
