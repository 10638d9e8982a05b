// Single-bit masks of the physics layers, for physics queries and layer tests.
#pragma once

#include <cstdint>

namespace game {

struct LayerMaskNo {
    static constexpr int32_t DEFAULT = 1;
    static constexpr int32_t TRANSPARENT_FX = 2;
    static constexpr int32_t IGNORE_RAYCAST = 4;
    static constexpr int32_t WATER = 16;
    static constexpr int32_t UI = 32;
    static constexpr int32_t GROUND = 256;
    static constexpr int32_t PLAYER = 512;
    static constexpr int32_t COIN = 1024;
    static constexpr int32_t GOAL_LINE = 2048;
    static constexpr int32_t DEAD_ZONE = 4096;
    static constexpr int32_t WEIGHT_PLATE = 8192;
    static constexpr int32_t OBSTACLE = 16384;
    static constexpr int32_t RAIL = 32768;
    static constexpr int32_t BARBELL_BAR = 65536;
    static constexpr int32_t RESPAWN_CHECK_POINT = 131072;
    static constexpr int32_t BALANCE_BEAM = 262144;
    static constexpr int32_t PLAYER_RAGDOLL = 524288;
    static constexpr int32_t BONUS_PANEL = 2097152;
    static constexpr int32_t GROUND_COLLIDER = 4194304;
    static constexpr int32_t ENEMY = 8388608;
    static constexpr int32_t DESTRUCTIBLE_WALL_CHIP = 16777216;
    static constexpr int32_t DESTRUCTIBLE_WALL_TRIGGER = 33554432;
    static constexpr int32_t ENEMY_RAGDOLL = 134217728;
    static constexpr int32_t RENDER_TEXTURE_TARGET = 268435456;
    static constexpr int32_t SKIN_ICON_STAGE = 536870912;
};

}  // namespace game
