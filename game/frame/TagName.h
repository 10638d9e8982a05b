// The tags that scenes and templates give objects and that code compares against.
#pragma once

namespace game {

// Collects the tag strings as compile-time constants, so that code comparing tags shares one
// spelling with the code that assigns them. The value is what counts, not the constant's name: it
// has to equal the tag in the scene or template data letter for letter, capitals included.
// Renaming a constant is a matter for the compiler, while changing its text also means changing
// the data that carries the tag.
struct TagName {
    static constexpr const char* UNTAGGED = "Untagged";
    static constexpr const char* RESPAWN = "Respawn";
    static constexpr const char* FINISH = "Finish";
    static constexpr const char* EDITOR_ONLY = "EditorOnly";
    static constexpr const char* MAIN_CAMERA = "MainCamera";
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* GAME_CONTROLLER = "GameController";
    static constexpr const char* MISSILE = "Missile";
    static constexpr const char* FIRE = "Fire";
    static constexpr const char* PLAYER_SPAWN_POINT = "PlayerSpawnPoint";
    static constexpr const char* GOAL_LINE = "GoalLine";
    // Placed, removed and stacked plates have separate tags, and none matches another: a test for
    // this one does not catch "StackedWeightPlate" or "RemovedWeightPlate".
    static constexpr const char* PLACED_WEIGHT_PLATE = "PlacedWeightPlate";
    static constexpr const char* RESULT_WINDOW = "ResultWindow";
    static constexpr const char* RAIL_COLLIDER = "RailCollider";
    // The value writes "UI" in capitals, as "UICamera" below does, so it cannot be rebuilt from
    // the constant's name by a simple case rule.
    static constexpr const char* STACK_UIPOS = "StackUIPos";
    static constexpr const char* UICAMERA = "UICamera";
    static constexpr const char* BARBELL = "Barbell";
    static constexpr const char* PLAYING_WINDOW = "PlayingWindow";
    static constexpr const char* REMOVED_WEIGHT_PLATE = "RemovedWeightPlate";
    static constexpr const char* STACKED_WEIGHT_PLATE = "StackedWeightPlate";
    static constexpr const char* PLACED_BARBELL = "PlacedBarbell";
    static constexpr const char* BARBELL_THROW_TRIGGER = "BarbellThrowTrigger";
    static constexpr const char* FIGHT_PHASE_START_TRIGGER = "FightPhaseStartTrigger";
    static constexpr const char* FIGHT_PHASE_END_TRIGGER = "FightPhaseEndTrigger";
    static constexpr const char* PLACED_MAGNET = "PlacedMagnet";
    // Distinct from "MagneticField" further down; the two are not interchangeable.
    static constexpr const char* MAGNETIC_AREA = "MagneticArea";
    static constexpr const char* MUSCLE_PHASE_GAUGE_RENDER_POS_Y = "MusclePhaseGaugeRenderPosY";
    static constexpr const char* SKIN_DISPLAY = "SkinDisplay";
    static constexpr const char* ENEMY_CORPSE_LANDED_POS = "EnemyCorpseLandedPos";
    static constexpr const char* MAGNETIC_FIELD = "MagneticField";
    static constexpr const char* FLUID = "Fluid";
    static constexpr const char* BONUS_ROOF_TRIGGER = "BonusRoofTrigger";
    static constexpr const char* ENEMY_PUSHER = "EnemyPusher";
    static constexpr const char* DESTRUCTIBLE_WALL = "DestructibleWall";
    static constexpr const char* BLOWABLE_BONUS_ENEMY = "BlowableBonusEnemy";
    static constexpr const char* FIGHT_ENEMIES_FINISH_POINT = "FightEnemiesFinishPoint";
    static constexpr const char* FIGHT_ENEMIES_STAND_CENTER = "FightEnemiesStandCenter";
    static constexpr const char* JUST_BEFORE_GOAL_TRIGGER = "JustBeforeGoalTrigger";
    static constexpr const char* REVIVE_POINT = "RevivePoint";
    static constexpr const char* POWER_GAUGE = "PowerGauge";
    // The value is spelled "Lederboard", like the constant, and a lookup finds only objects tagged
    // with that same spelling.
    static constexpr const char* LEDERBOARD_RESULT_WINDOW = "LederboardResultWindow";
    static constexpr const char* GOOD_PORTAL = "GoodPortal";
    static constexpr const char* BAD_PORTAL = "BadPortal";
};

}  // namespace game
