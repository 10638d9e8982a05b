// What the autoplay bot sees of the level it plays: where the character is and what its bar
// carries, the plate piles and the coins still to be had, what stands or moves in the way, the
// walls and their counts, the choice doors and what they show, where the ground holds and where
// the course ends. It reads the scene as a player reads the screen, watches how the obstacles move,
// and changes nothing in it.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/autoplay/CourseSights.h"
#include "app/autoplay/HeightRhythm.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Runtime.h"
#include "game/character/CharacterCore.h"
#include "game/course/BinaryDoorPair.h"
#include "game/course/CoinChest.h"
#include "game/course/CoinController.h"
#include "game/course/DestructibleWall.h"
#include "game/course/Diamond.h"
#include "game/course/ItemMagnet.h"
#include "game/course/Portal.h"
#include "game/course/WeightPlates.h"

namespace app {

class CourseView {
public:
    explicit CourseView(engine::Runtime& runtime) : runtime_(runtime) {}

    // The character once it is spawned; looks again after every level load.
    game::CharacterCore* Character();
    // Piles not yet picked up that lie ahead of `z`, nearest first.
    std::vector<PlatePile> PilesAhead(float z, float range);
    // Coins, diamonds, magnet pickups and portals still to be had ahead of `z`.
    std::vector<Collectable> CollectablesAhead(float z, float range);
    // The plates on the bar, as boxes relative to the character's feet.
    std::vector<CarriedBox> Stack();
    // The character's body, relative to its feet.
    CarriedBox Body();
    // What stands or moves in the way within `range` ahead of `z` (or still beside the character).
    std::vector<Obstacle> ObstaclesAhead(float z, float range);
    std::vector<FieldPatch> FieldsAhead(float z, float range);
    // Choice pairs not yet taken ahead of `z`, with the side that reads as good.
    std::vector<DoorPairSight> DoorPairsAhead(float z, float range);
    // The nearest wall still standing ahead of `z`, if one is within `range`.
    std::optional<WallSight> WallAhead(float z, float range);
    // Follows the moving obstacles; call once a frame while the bot steers, so that their rhythm
    // can be learnt.
    void Watch();
    // Whether something to run on lies below (x, z): ground, a beam or a bonus panel. Answers are
    // kept for a moment per half-metre cell across and metre along the track, since the pilot asks
    // about the same stretch of course several looks in a row.
    bool HasFooting(float x, float z);
    // Where the course ends: the nearest goal line or bonus panel.
    std::optional<float> FinishZ();
    // "12.3": metres from the character to the finish, or "?" while either is unknown.
    std::string DistanceToFinishText();
    int PlateCount();

private:
    enum class Motion { Still, Turns, Lifts };
    // An obstacle's volume (a box in the frame of a moving or standing part), how it moves and the
    // ground it stands on.
    struct Blocker {
        engine::Ref<engine::Transform> frame;
        engine::Vec3 center{0.0f};
        engine::Vec3 halfSize{0.5f};
        Motion motion = Motion::Still;
        bool takesPlates = true;
        float groundY = 0.0f;
    };
    // How a plank is seen to turn: its heading at the last sighting and its rate.
    struct Turning {
        double seenAt = 0.0;
        float heading = 0.0f;
        std::optional<float> rate;
    };

    void Survey();
    void SurveyCoins();
    void SurveyObstacles();
    bool ProbeFooting(float x, float z) const;

    engine::Runtime& runtime_;
    engine::Ref<game::CharacterCore> character_;
    std::vector<engine::Ref<game::WeightPlates>> piles_;
    std::vector<engine::Ref<game::CoinController>> coins_;
    std::vector<engine::Ref<game::CoinChest>> chests_;
    // While an opened chest throws out coins, the coins are looked for anew until then.
    double newCoinsUntil_ = 0.0;
    std::vector<engine::Ref<game::Diamond>> diamonds_;
    std::vector<engine::Ref<game::ItemMagnet>> magnets_;
    std::vector<engine::Ref<game::Portal>> portals_;
    std::vector<engine::Ref<game::BinaryDoorPair>> doorPairs_;
    std::vector<engine::Ref<game::DestructibleWall>> walls_;
    std::vector<Blocker> blockers_;
    std::vector<engine::Ref<engine::BoxCollider>> fields_;
    // Keyed by the moving part.
    std::map<const engine::Transform*, HeightRhythm> lifts_;
    std::map<const engine::Transform*, Turning> planks_;
    std::optional<float> finishZ_;
    struct FootingAnswer {
        bool footing = false;
        double askedAt = 0.0;
    };
    std::map<std::pair<int, int>, FootingAnswer> footing_;
};

}  // namespace app
