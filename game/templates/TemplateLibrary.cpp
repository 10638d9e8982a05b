#include "game/templates/TemplateLibrary.h"

#include <cassert>

#include "game/templates/BalanceBeamTemplate.h"
#include "game/templates/BinaryDoorPairTemplate.h"
#include "game/templates/BlowableEnemyTemplate.h"
#include "game/templates/BonusEnemyTemplate.h"
#include "game/templates/BonusPanelTemplate.h"
#include "game/templates/CharacterTemplate.h"
#include "game/templates/CoinChestTemplate.h"
#include "game/templates/CoinTemplate.h"
#include "game/templates/DeadZoneTemplate.h"
#include "game/templates/DestructibleWallTemplate.h"
#include "game/templates/DiamondTemplate.h"
#include "game/templates/EndGameStandTemplate.h"
#include "game/templates/FightAreaAudienceTemplate.h"
#include "game/templates/FightPhaseAreaTemplate.h"
#include "game/templates/FightPhaseFlagsTemplate.h"
#include "game/templates/GearTemplate.h"
#include "game/templates/GoalLineTemplate.h"
#include "game/templates/GroundTemplate.h"
#include "game/templates/ItemMagnetTemplate.h"
#include "game/templates/JustBeforeGoalTriggerTemplate.h"
#include "game/templates/MagnetBlockTemplate.h"
#include "game/templates/MagneticFieldTemplate.h"
#include "game/templates/ObstacleCubeTemplate.h"
#include "game/templates/OnBoardingArrowTemplate.h"
#include "game/templates/PlankTemplate.h"
#include "game/templates/PlayerSpawnPointTemplate.h"
#include "game/templates/PortalTemplate.h"
#include "game/templates/RailsTemplate.h"
#include "game/templates/RevivePointTemplate.h"
#include "game/templates/RoofPanelsTemplate.h"
#include "game/templates/RotationGroundTemplate.h"
#include "game/templates/WallLiftTemplate.h"
#include "game/templates/WeightPlatesTemplate.h"

namespace game {

void TemplateLibrary::Add(LevelPiece piece) {
    std::string name = piece.Name();
    [[maybe_unused]] const bool added = pieces_.emplace(std::move(name), std::move(piece)).second;
    assert(added && "two level pieces share a name");
}

const LevelPiece* TemplateLibrary::Find(std::string_view name) const {
    const auto found = pieces_.find(name);
    return found == pieces_.end() ? nullptr : &found->second;
}

std::string TemplateLibrary::NameList() const {
    std::string names;
    for (const auto& [name, piece] : pieces_) {
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

const TemplateLibrary& TemplateLibrary::Game() {
    static const TemplateLibrary library = [] {
        TemplateLibrary pieces;
        pieces.Add(GroundTemplate());
        pieces.Add(DeadZoneTemplate());
        pieces.Add(RevivePointTemplate());
        pieces.Add(CharacterPiece());
        pieces.Add(PlayerSpawnPointPiece());
        pieces.Add(WeightPlatesTemplate());
        pieces.Add(RailsTemplate());
        pieces.Add(BalanceBeamTemplate());
        pieces.Add(ObstacleCubeTemplate());
        pieces.Add(GearTemplate());
        pieces.Add(PlankTemplate());
        pieces.Add(WallLiftTemplate());
        pieces.Add(MagnetBlockTemplate());
        pieces.Add(RotationGroundTemplate());
        pieces.Add(OnBoardingArrowTemplate());
        pieces.Add(DestructibleWallTemplate());
        pieces.Add(MagneticFieldTemplate());
        pieces.Add(ItemMagnetTemplate());
        pieces.Add(BinaryDoorPairTemplate());
        pieces.Add(PortalTemplate());
        pieces.Add(BonusPanelTemplate());
        pieces.Add(CoinPiece());
        pieces.Add(CoinRowPiece());
        pieces.Add(DiamondPiece());
        pieces.Add(CoinChestPiece());
        pieces.Add(FightPhaseAreaTemplate());
        pieces.Add(BlowableEnemyPiece());
        pieces.Add(EnemyCorpseLandingPiece());
        pieces.Add(FightPhaseFlagsTemplate());
        pieces.Add(FightAreaAudienceTemplate());
        pieces.Add(JustBeforeGoalTriggerTemplate());
        pieces.Add(GoalLineTemplate());
        pieces.Add(RoofPanelsTemplate());
        pieces.Add(BonusEnemyPiece());
        pieces.Add(BonusEnemiesPiece());
        pieces.Add(EndGameStandTemplate());
        return pieces;
    }();
    return library;
}

}  // namespace game
