/*
 * Turns a door's frame and item title into a verdict, then weighs the two verdicts of a pair to
 * name the good side. Unknown is returned where nothing decides.
 */
#include "app/autoplay/DoorReading.h"

#include <algorithm>
#include <array>

namespace app {
namespace {

// What a gym-goer reaches for, and what they leave alone.
constexpr std::array<std::string_view, 5> MuscleFood{"Dumbbell", "Protein", "Broccoli", "Egg", "Water"};
constexpr std::array<std::string_view, 5> Junk{"Donut", "Burger", "Soda", "Netflix", "Pizza"};

}  // namespace

DoorVerdict ReadDoor(DoorFrame frame, std::string_view itemTitle) {
    if (frame == DoorFrame::Good) {
        return DoorVerdict::Good;
    }
    if (frame == DoorFrame::Bad) {
        return DoorVerdict::Bad;
    }
    // Titles must match a listed word exactly, including its capitals.
    if (std::ranges::find(MuscleFood, itemTitle) != MuscleFood.end()) {
        return DoorVerdict::Good;
    }
    if (std::ranges::find(Junk, itemTitle) != Junk.end()) {
        return DoorVerdict::Bad;
    }
    return DoorVerdict::Unknown;
}

GoodSide ReadPair(DoorVerdict left, DoorVerdict right) {
    if (left == DoorVerdict::Good || right == DoorVerdict::Bad) {
        // Two good or two bad verdicts contradict each other, so no side is named. Unknown on the
        // left with Bad on the right gives Left.
        return left == DoorVerdict::Bad || right == DoorVerdict::Good ? GoodSide::Unknown : GoodSide::Left;
    }
    if (right == DoorVerdict::Good || left == DoorVerdict::Bad) {
        return GoodSide::Right;
    }
    return GoodSide::Unknown;
}

}  // namespace app
