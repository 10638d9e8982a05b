#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/frame/LayerMaskNo.h"
#include "game/frame/LayerNo.h"
#include "game/frame/SceneName.h"
#include "game/frame/SceneNo.h"

namespace game {
namespace {

TEST(ProjectConstantsTest, EveryLayerMaskIsTheBitOfItsLayer) {
    struct Layer {
        const char* name;
        int32_t number;
        int32_t mask;
    };
#define LAYER(name) \
    { #name, LayerNo::name, LayerMaskNo::name }
    const Layer layers[] = {
        LAYER(DEFAULT),
        LAYER(TRANSPARENT_FX),
        LAYER(IGNORE_RAYCAST),
        LAYER(WATER),
        LAYER(UI),
        LAYER(GROUND),
        LAYER(PLAYER),
        LAYER(COIN),
        LAYER(GOAL_LINE),
        LAYER(DEAD_ZONE),
        LAYER(WEIGHT_PLATE),
        LAYER(OBSTACLE),
        LAYER(RAIL),
        LAYER(BARBELL_BAR),
        LAYER(RESPAWN_CHECK_POINT),
        LAYER(BALANCE_BEAM),
        LAYER(PLAYER_RAGDOLL),
        LAYER(BONUS_PANEL),
        LAYER(GROUND_COLLIDER),
        LAYER(ENEMY),
        LAYER(DESTRUCTIBLE_WALL_CHIP),
        LAYER(DESTRUCTIBLE_WALL_TRIGGER),
        LAYER(ENEMY_RAGDOLL),
        LAYER(RENDER_TEXTURE_TARGET),
        LAYER(SKIN_ICON_STAGE),
    };
#undef LAYER
    for (const Layer& layer : layers) {
        ASSERT_GE(layer.number, 0) << layer.name;
        ASSERT_LT(layer.number, 32) << layer.name;
        EXPECT_EQ(layer.mask, int32_t{1} << layer.number) << layer.name;
    }
}

TEST(ProjectConstantsTest, StageSceneNIsNamedAfterNAndBuiltAtNPlusFour) {
    struct Stage {
        const char* name;
        int32_t number;
    };
    const Stage stages[] = {
        {SceneName::V3_STAGE1, SceneNo::V3_STAGE1},   {SceneName::V3_STAGE2, SceneNo::V3_STAGE2},
        {SceneName::V3_STAGE3, SceneNo::V3_STAGE3},   {SceneName::V3_STAGE4, SceneNo::V3_STAGE4},
        {SceneName::V3_STAGE5, SceneNo::V3_STAGE5},   {SceneName::V3_STAGE6, SceneNo::V3_STAGE6},
        {SceneName::V3_STAGE7, SceneNo::V3_STAGE7},   {SceneName::V3_STAGE8, SceneNo::V3_STAGE8},
        {SceneName::V3_STAGE9, SceneNo::V3_STAGE9},   {SceneName::V3_STAGE10, SceneNo::V3_STAGE10},
        {SceneName::V3_STAGE11, SceneNo::V3_STAGE11}, {SceneName::V3_STAGE12, SceneNo::V3_STAGE12},
        {SceneName::V3_STAGE13, SceneNo::V3_STAGE13}, {SceneName::V3_STAGE14, SceneNo::V3_STAGE14},
        {SceneName::V3_STAGE15, SceneNo::V3_STAGE15}, {SceneName::V3_STAGE16, SceneNo::V3_STAGE16},
        {SceneName::V3_STAGE17, SceneNo::V3_STAGE17}, {SceneName::V3_STAGE18, SceneNo::V3_STAGE18},
        {SceneName::V3_STAGE19, SceneNo::V3_STAGE19}, {SceneName::V3_STAGE20, SceneNo::V3_STAGE20},
    };
    // n follows the position in the table, so the rows must stay in stage order: the first expects
    // v3-Stage-1 and 5, the twentieth v3-Stage-20 and 24.
    int n = 1;
    for (const Stage& stage : stages) {
        EXPECT_EQ(stage.name, "v3-Stage-" + std::to_string(n));
        EXPECT_EQ(stage.number, n + 4) << stage.name;
        ++n;
    }
}

}  // namespace
}  // namespace game
