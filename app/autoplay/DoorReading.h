// How the autoplay bot reads a choice door, as a player does: a green frame is a good door and a
// red one a bad door; where the frames look alike (a mystery pair) the item over the doorway tells,
// since a player knows what builds muscle and what does not.
#pragma once

#include <string_view>

#include "app/autoplay/CourseSights.h"

namespace app {

enum class DoorFrame { Good, Bad, Alike };
enum class DoorVerdict { Good, Bad, Unknown };

// One door from its frame and the title of its item.
DoorVerdict ReadDoor(DoorFrame frame, std::string_view itemTitle);
// The pair: exactly one door of a pair is good, so one door read is enough.
GoodSide ReadPair(DoorVerdict left, DoorVerdict right);

}  // namespace app
