// What the autoplay bot sees of the level it plays: where the character is, the plate piles still
// to be picked up, where the ground holds and where the course ends. It reads the scene as a
// player reads the screen and changes nothing in it.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Runtime.h"
#include "game/character/CharacterCore.h"
#include "game/course/WeightPlates.h"

namespace app {

struct PlatePile {
    engine::Vec3 position{0.0f};
    int plates = 0;
};

class CourseView {
public:
    explicit CourseView(engine::Runtime& runtime) : runtime_(runtime) {}

    // The character once it is spawned; looks again after every level load.
    game::CharacterCore* Character();
    // Piles not yet picked up that lie ahead of `z`, nearest first.
    std::vector<PlatePile> PilesAhead(float z, float range);
    // Whether something to run on lies below (x, z): ground, a beam or a bonus panel. Answers are
    // kept for a moment per half-metre cell across and metre along the track, since the pilot asks
    // about the same stretch of course several looks in a row.
    bool HasFooting(float x, float z);
    // Where the course ends: the nearest bonus panel, else the far end of the footing ahead.
    std::optional<float> FinishZ();
    int PlateCount();

private:
    void Survey();
    bool ProbeFooting(float x, float z) const;

    engine::Runtime& runtime_;
    engine::Ref<game::CharacterCore> character_;
    std::vector<engine::Ref<game::WeightPlates>> piles_;
    std::optional<float> finishZ_;
    struct FootingAnswer {
        bool footing = false;
        double askedAt = 0.0;
    };
    std::map<std::pair<int, int>, FootingAnswer> footing_;
};

}  // namespace app
