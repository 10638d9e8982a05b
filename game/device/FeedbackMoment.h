// The moments of play that a player should feel or hear: each one has its haptic pulse (or none)
// and its sound, both given by GameFeedback.
#pragma once

namespace game {

enum class FeedbackMoment {
    BarbellCaught,
    Landed,
    Death,
    PlatePicked,
    PlateKnockedOff,
    MagnetPull,
    MagneticField,
    ItemMagnet,
    GoodDoor,
    BadDoor,
    Coin,
    Diamond,
    WallSmashed,
    WallHolds,
    RailGrind,
    BeamCreak,
    EnemyBlown,
    BonusEnemyBlown,
    CrowdCheer,
    BonusPanel,
    ResultCount,
    ButtonPress,
    UpgradeBought,
    GiftUnlocked,
};

inline constexpr int FeedbackMomentCount = static_cast<int>(FeedbackMoment::GiftUnlocked) + 1;

// The moment's name, which is also the name of its sound in the sound bank.
const char* FeedbackMomentName(FeedbackMoment moment);

}  // namespace game
