#include "app/autoplay/DoorReading.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

struct DoorCase {
    DoorFrame frame;
    const char* title;
    DoorVerdict verdict;
};

TEST(DoorReadingTest, AColouredFrameDecidesAndAnAlikeFrameLeavesItToTheItem) {
    const DoorCase cases[] = {
        // The frame wins over the item: a green frame is good whatever hangs in it.
        {DoorFrame::Good, "Donut", DoorVerdict::Good},
        {DoorFrame::Bad, "Protein", DoorVerdict::Bad},
        {DoorFrame::Alike, "Dumbbell", DoorVerdict::Good},
        {DoorFrame::Alike, "Broccoli", DoorVerdict::Good},
        {DoorFrame::Alike, "Burger", DoorVerdict::Bad},
        // The title an item shows until one is chosen.
        {DoorFrame::Alike, "Netflix", DoorVerdict::Bad},
        // Titles are names as they stand: another spelling is not known.
        {DoorFrame::Alike, "protein", DoorVerdict::Unknown},
        {DoorFrame::Alike, "", DoorVerdict::Unknown},
    };
    for (const DoorCase& door : cases) {
        EXPECT_EQ(ReadDoor(door.frame, door.title), door.verdict) << door.title;
    }
}

struct PairCase {
    DoorVerdict left;
    DoorVerdict right;
    GoodSide good;
};

TEST(DoorReadingTest, OneDoorReadTellsThePairAndContradictionsTellNothing) {
    const PairCase cases[] = {
        {DoorVerdict::Good, DoorVerdict::Bad, GoodSide::Left},
        {DoorVerdict::Good, DoorVerdict::Unknown, GoodSide::Left},
        {DoorVerdict::Unknown, DoorVerdict::Bad, GoodSide::Left},
        {DoorVerdict::Bad, DoorVerdict::Good, GoodSide::Right},
        {DoorVerdict::Unknown, DoorVerdict::Good, GoodSide::Right},
        {DoorVerdict::Bad, DoorVerdict::Unknown, GoodSide::Right},
        {DoorVerdict::Unknown, DoorVerdict::Unknown, GoodSide::Unknown},
        // Exactly one door of a pair is good: two alike readings are a misreading.
        {DoorVerdict::Good, DoorVerdict::Good, GoodSide::Unknown},
        {DoorVerdict::Bad, DoorVerdict::Bad, GoodSide::Unknown},
    };
    for (const PairCase& pair : cases) {
        EXPECT_EQ(ReadPair(pair.left, pair.right), pair.good)
            << static_cast<int>(pair.left) << " " << static_cast<int>(pair.right);
    }
}

}  // namespace
}  // namespace app
