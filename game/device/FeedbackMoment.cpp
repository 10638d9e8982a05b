#include "game/device/FeedbackMoment.h"

namespace game {

const char* FeedbackMomentName(FeedbackMoment moment) {
    using enum FeedbackMoment;
    switch (moment) {
        case BarbellCaught:
            return "BarbellCaught";
        case Landed:
            return "Landed";
        case Death:
            return "Death";
        case PlatePicked:
            return "PlatePicked";
        case PlateKnockedOff:
            return "PlateKnockedOff";
        case MagnetPull:
            return "MagnetPull";
        case MagneticField:
            return "MagneticField";
        case ItemMagnet:
            return "ItemMagnet";
        case GoodDoor:
            return "GoodDoor";
        case BadDoor:
            return "BadDoor";
        case Coin:
            return "Coin";
        case Diamond:
            return "Diamond";
        case WallSmashed:
            return "WallSmashed";
        case WallHolds:
            return "WallHolds";
        case RailGrind:
            return "RailGrind";
        case BeamCreak:
            return "BeamCreak";
        case EnemyBlown:
            return "EnemyBlown";
        case BonusEnemyBlown:
            return "BonusEnemyBlown";
        case CrowdCheer:
            return "CrowdCheer";
        case BonusPanel:
            return "BonusPanel";
        case ResultCount:
            return "ResultCount";
        case ButtonPress:
            return "ButtonPress";
        case UpgradeBought:
            return "UpgradeBought";
        case GiftUnlocked:
            return "GiftUnlocked";
    }
    return "Unknown";
}

}  // namespace game
