// The skin shop's tree, in a "SafeArea" panel kept clear of a notch and the home indicator: the
// gradient background of the shown rarity behind everything, out to the screen's edges; the close
// button and the coin counter at the top, the barbell preview between the two skin-type buttons,
// and from the bottom up, clear of the banner, the unlock button with its price, the paged grid
// and the three rarity tabs standing on it. The backgrounds take every finger, so that no press in
// the shop starts the run behind it.
#pragma once

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/ui/menus/SkinShopWindowHandler.h"

namespace game {

// Three rows of three.
inline constexpr int32_t SkinShopCellsPerPage = 9;

// Builds the tree under `root`, a window root stretched over the screen, and puts the handler on
// it. Throws std::invalid_argument for fewer than one cell per page.
SkinShopWindowHandler& BuildSkinShopWindow(engine::SceneObject& root,
                                           int32_t cellCountPerPage = SkinShopCellsPerPage);

}  // namespace game
