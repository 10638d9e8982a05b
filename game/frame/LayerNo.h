// The physics layers by number, as the scenes and object templates assign them.
// Layers 3, 6, 7, 20, 26, 30 and 31 are unnamed.
#pragma once

#include <cstdint>

namespace game {

struct LayerNo {
    static constexpr int32_t DEFAULT = 0;
    static constexpr int32_t TRANSPARENT_FX = 1;
    static constexpr int32_t IGNORE_RAYCAST = 2;
    static constexpr int32_t WATER = 4;
    static constexpr int32_t UI = 5;
    static constexpr int32_t GROUND = 8;
    static constexpr int32_t PLAYER = 9;
    static constexpr int32_t COIN = 10;
    static constexpr int32_t GOAL_LINE = 11;
    static constexpr int32_t DEAD_ZONE = 12;
    static constexpr int32_t WEIGHT_PLATE = 13;
    static constexpr int32_t OBSTACLE = 14;
    static constexpr int32_t RAIL = 15;
    static constexpr int32_t BARBELL_BAR = 16;
    static constexpr int32_t RESPAWN_CHECK_POINT = 17;
    static constexpr int32_t BALANCE_BEAM = 18;
    static constexpr int32_t PLAYER_RAGDOLL = 19;
    static constexpr int32_t BONUS_PANEL = 21;
    static constexpr int32_t GROUND_COLLIDER = 22;
    static constexpr int32_t ENEMY = 23;
    static constexpr int32_t DESTRUCTIBLE_WALL_CHIP = 24;
    // The game's own: a wall's player volume, kept apart from the chips standing inside it.
    static constexpr int32_t DESTRUCTIBLE_WALL_TRIGGER = 25;
    static constexpr int32_t ENEMY_RAGDOLL = 27;
    static constexpr int32_t RENDER_TEXTURE_TARGET = 28;
    // The game's own: the stage that films the shop's skin icons once, with a light of its own.
    static constexpr int32_t SKIN_ICON_STAGE = 29;
};

}  // namespace game
