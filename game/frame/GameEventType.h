// The gameplay events of the event bus: what happened in the level, the character, the course and
// the finale. The numbers are fixed; listeners and logs rely on them.
#pragma once

#include <cstdint>

namespace game {

enum class GameEventType : int32_t {
    StageLoaded = 0,
    PlayerSpawned = 1,
    SuccessCameraInit = 2,
    LevelStart = 3,
    LevelClear = 4,
    PlayerDeath = 5,
    PlayerReachGoal = 6,
    MaxWeightRVCompleted = 7,
    NeedsRevive = 8,
    PlayerRevived = 9,
    CoinPicked = 10,
    EnteredGoodDoor = 11,
    EnteredBadDoor = 12,
    ShouldShowEndGameOnboardingText = 13,
    CollidedDestructibleWall = 14,
    DestructWall = 15,
    CharSkinChanged = 16,
    BarbellSkinChanged = 17,
    DefaultWeightUpgraded = 18,
    HorizontalMoveSpeedUpgraded = 19,
    CharSkinLoaded = 20,
    BarbellSkinLoaded = 21,
    PlateStacked = 22,
    PlateCountChanged = 23,
    GotManyPlates = 24,
    BarbellPickedUp = 25,
    CharacterMuscleChanged = 26,
    PlayerSizeChanged = 27,
    RideOnRail = 28,
    OnRailJump = 29,
    LandedFromRailJump = 30,
    EnterBarbellThrowPoint = 31,
    FightEnemiesPhaseStarted = 32,
    BlowEnemy = 33,
    FightEnemiesPhaseEnded = 34,
    PlayerLandedBonusPanel = 35,
    FightEnemiesGameStarted = 36,
    BlowBonusEnemy = 37,
    FightEnemiesGameNormalEnded = 38,
    FightEnemiesGameReachMaxReward = 39,
    FightEnemiesGamePassedFinishLine = 40,
    FightEnemiesGameReachCenterOfStand = 41,
    // The character stacked the plates of a pickup or a good door: CharacterCourseContacts::LastStackPoint.
    StackPointEarned = 42,
    // The finale fixed the level's coin multiplier: CharacterFinale::EndGameCoinMultiplier.
    EndGameMultiplierDecided = 43,
    // A diamond was collected; while this is dispatched, Diamond::Collecting names it.
    DiamondCollected = 44,
};

}  // namespace game
