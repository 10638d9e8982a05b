#include "game/scenes/GamePieces.h"

#include "game/course/BalanceBeamPiece.h"
#include "game/course/BinaryDoorPairPiece.h"
#include "game/course/CoinChestPiece.h"
#include "game/course/CoinTemplate.h"
#include "game/course/DeadZonePiece.h"
#include "game/course/DestructibleWallPiece.h"
#include "game/course/DiamondTemplate.h"
#include "game/course/GearPiece.h"
#include "game/course/GroundPiece.h"
#include "game/course/ItemMagnetPiece.h"
#include "game/course/JustBeforeGoalTriggerPiece.h"
#include "game/course/MagnetBlockPiece.h"
#include "game/course/MagneticFieldPiece.h"
#include "game/course/ObstacleCubePiece.h"
#include "game/course/OnBoardingArrowPiece.h"
#include "game/course/PlankPiece.h"
#include "game/course/PortalPiece.h"
#include "game/course/RailsPiece.h"
#include "game/course/RevivePointPiece.h"
#include "game/course/RotationGroundPiece.h"
#include "game/course/WallLiftPiece.h"
#include "game/course/WeightPlatesPiece.h"
#include "game/finale/BlowableEnemyTemplate.h"
#include "game/finale/BonusEnemyTemplate.h"
#include "game/finale/BonusPanelPiece.h"
#include "game/finale/CharacterTemplate.h"
#include "game/finale/EndGameStandPiece.h"
#include "game/finale/FightAreaAudiencePiece.h"
#include "game/finale/FightEnemiesPiece.h"
#include "game/finale/FightPhaseAreaPiece.h"
#include "game/finale/FightPhaseFlagsPiece.h"
#include "game/finale/GoalLinePiece.h"
#include "game/finale/PlayerSpawnPointTemplate.h"
#include "game/finale/RoofPanelsPiece.h"
#include "game/ui/play/FlickHintTriggerPiece.h"

namespace game {

const PieceLibrary& GamePieces() {
    static const PieceLibrary library = [] {
        PieceLibrary pieces;
        pieces.Add(GroundPiece());
        pieces.Add(DeadZonePiece());
        pieces.Add(RevivePointPiece());
        pieces.Add(CharacterPiece());
        pieces.Add(PlayerSpawnPointPiece());
        pieces.Add(WeightPlatesPiece());
        pieces.Add(RailsPiece());
        pieces.Add(BalanceBeamPiece());
        pieces.Add(ObstacleCubePiece());
        pieces.Add(GearPiece());
        pieces.Add(PlankPiece());
        pieces.Add(WallLiftPiece());
        pieces.Add(MagnetBlockPiece());
        pieces.Add(RotationGroundPiece());
        pieces.Add(OnBoardingArrowPiece());
        pieces.Add(DestructibleWallPiece());
        pieces.Add(MagneticFieldPiece());
        pieces.Add(ItemMagnetPiece());
        pieces.Add(BinaryDoorPairPiece());
        pieces.Add(PortalPiece());
        pieces.Add(BonusPanelPiece());
        pieces.Add(CoinPiece());
        pieces.Add(CoinRowPiece());
        pieces.Add(DiamondPiece());
        pieces.Add(CoinChestPiece());
        pieces.Add(FightPhaseAreaPiece());
        pieces.Add(BlowableEnemyPiece());
        pieces.Add(FightEnemiesPiece());
        pieces.Add(EnemyCorpseLandingPiece());
        pieces.Add(FightPhaseFlagsPiece());
        pieces.Add(FightAreaAudiencePiece());
        pieces.Add(JustBeforeGoalTriggerPiece());
        pieces.Add(FlickHintTriggerPiece());
        pieces.Add(GoalLinePiece());
        pieces.Add(RoofPanelsPiece());
        pieces.Add(BonusEnemyPiece());
        pieces.Add(BonusEnemiesPiece());
        pieces.Add(EndGameStandPiece());
        return pieces;
    }();
    return library;
}

}  // namespace game
